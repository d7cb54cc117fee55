// Small builders for the menu pages' UI objects: a placed rectangle, a label, a button with a caption.
// Positions and sizes are reference pixels of the 1280 x 800 layout.
#pragma once
#include <glm/glm.hpp>
#include <string>

#include "platform/core/GameObject.h"

namespace sk::ui {
class Button;
class Text;
}  // namespace sk::ui

namespace scenes::menu {

sk::GameObject* Box(const std::string& name, sk::GameObject* parent, glm::vec2 anchor, glm::vec2 position,
                    glm::vec2 size);
// A panel picture on the object; it takes no pointer hits unless it belongs to a button.
void Paint(sk::GameObject* object, const glm::vec4& fill, const glm::vec4& rim, bool takesHits = false);
sk::ui::Text* Label(const std::string& name, sk::GameObject* parent, glm::vec2 anchor, glm::vec2 position,
                    glm::vec2 size, const std::string& text, int fontSize);
sk::ui::Button* CaptionButton(const std::string& name, sk::GameObject* parent, glm::vec2 anchor,
                              glm::vec2 position, glm::vec2 size, const std::string& caption,
                              const glm::vec4& fill);

}  // namespace scenes::menu
