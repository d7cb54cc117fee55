// Small builders for the session's screens beside the menus' ones (UiBuild.h: Rect, Fill): a picture, a
// label and a push button, all in reference pixels of the 1280 x 800 layout.
#pragma once
#include <functional>
#include <glm/glm.hpp>
#include <memory>
#include <string>

#include "platform/core/GameObject.h"
#include "platform/gui/Sprite.h"
#include "scenes/UiBuild.h"

namespace sk::ui {
class Image;
class Text;
}  // namespace sk::ui

namespace scenes::ui {

sk::ui::Image* Picture(sk::GameObject* object, std::shared_ptr<sk::ui::Sprite> sprite,
                       glm::vec4 color = glm::vec4(1.0f));
// A centred label filling its object, with the text of `key`.
sk::ui::Text* Label(sk::GameObject* object, const std::string& key, int fontSize,
                    glm::vec4 color = {1.0f, 0.97f, 0.88f, 1.0f});
// A rounded button with a label. Its object name is its click name; `onClick`, when given, is bound as a
// push button besides.
sk::GameObject* ButtonObject(const std::string& name, sk::GameObject* parent, glm::vec2 position,
                             const std::string& key, glm::vec4 fill, std::function<void()> onClick = {});

}  // namespace scenes::ui
