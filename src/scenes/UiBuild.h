// Small builders for the menus' UI objects: a laid-out rectangle, an image, a label and a button, in the
// 1280 x 800 reference pixels of the canvas.
#pragma once
#include <glm/glm.hpp>
#include <memory>
#include <string>

#include "platform/core/GameObject.h"
#include "platform/gui/Button.h"
#include "platform/gui/Image.h"
#include "platform/gui/Sprite.h"
#include "platform/gui/Text.h"

namespace scenes::ui {

// A canvas of its own camera, scaled to the window by height (the 16:10 layout keeps its proportions).
sk::GameObject* Canvas(const std::string& name, int sortingOrder = 0);
// A rectangle under `parent` anchored at one point of it.
sk::GameObject* Rect(const std::string& name, sk::GameObject* parent, glm::vec2 anchor, glm::vec2 position,
                     glm::vec2 size, glm::vec2 pivot = glm::vec2(0.5f));
// A rectangle that fills its parent.
sk::GameObject* Fill(const std::string& name, sk::GameObject* parent);
sk::ui::Image* AddImage(sk::GameObject* o, std::shared_ptr<sk::ui::Sprite> sprite,
                        glm::vec4 color = glm::vec4(1.0f));
// A label whose text is the table's text for `key`, following the player's language.
sk::ui::Text* AddLabel(sk::GameObject* o, const std::string& key, int fontSize,
                       glm::vec4 color = glm::vec4(1.0f));
// A label showing a value the code writes (coins).
sk::ui::Text* AddValueLabel(sk::GameObject* o, int fontSize, glm::vec4 color = glm::vec4(1.0f));
// A rounded button with a centred label for `key` (no label when the key is empty).
sk::ui::Button* TextButton(const std::string& name, sk::GameObject* parent, glm::vec2 anchor,
                           glm::vec2 position, glm::vec2 size, const std::string& key, glm::vec4 fill);

// Calls `method` of `target` on a click, for as long as the target lives.
template <class Target>
void Bind(sk::ui::Button* button, Target* target, void (Target::*method)()) {
    sk::Ref<Target> ref = target;
    button->onClick.AddListener([ref, method] {
        if (ref) (ref.Get()->*method)();
    });
}

}  // namespace scenes::ui
