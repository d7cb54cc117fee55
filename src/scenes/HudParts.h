// Small builders of the in-flight display's UI objects, in reference pixels of the 1280 x 800 layout.
#pragma once
#include <memory>
#include <string>

#include <glm/glm.hpp>

#include "platform/core/GameObject.h"
#include "platform/gui/Image.h"
#include "platform/gui/Text.h"

namespace sk {
class Texture;
}

namespace scenes {

// A UI object under `parent` anchored at one point of it, with its pivot and size.
sk::GameObject* UiObject(const std::string& name, sk::GameObject* parent, glm::vec2 anchor, glm::vec2 pivot,
                         glm::vec2 position, glm::vec2 size);
sk::ui::Image* AddImage(sk::GameObject* o, std::shared_ptr<sk::ui::Sprite> sprite,
                        glm::vec4 color = glm::vec4(1.0f));
sk::ui::Image* AddImage(sk::GameObject* o, const std::shared_ptr<sk::Texture>& texture);
// A label that takes no pointer hits.
sk::ui::Text* AddText(sk::GameObject* o, const std::string& text, int fontSize,
                      sk::ui::TextAnchor alignment = sk::ui::TextAnchor::MiddleCenter,
                      glm::vec4 color = glm::vec4(1.0f));
// A push button whose click calls the run's session method `method` by name, as the scene binds it.
void BindToSession(sk::GameObject* o, const std::string& method);

}  // namespace scenes
