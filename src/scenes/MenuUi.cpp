/*
 * Builds menu widgets from a name, a parent and a rectangle. Box places the object that the others
 * work on, and Paint reads its size back to draw a fitting panel picture, so placing must come
 * first. CaptionButton chains them: box, picture that takes hits, button, then a child label of
 * the same size that lets presses through.
 */
#include "scenes/MenuUi.h"

#include "platform/gui/Button.h"
#include "platform/gui/Image.h"
#include "platform/gui/RectTransform.h"
#include "platform/gui/Text.h"
#include "platform/gui/UiLayer.h"
#include "scenes/HudArt.h"

namespace scenes::menu {

sk::GameObject* Box(const std::string& name, sk::GameObject* parent, glm::vec2 anchor, glm::vec2 position,
                    glm::vec2 size) {
    return sk::ui::CreatePlaced(name, parent, anchor, {0.5f, 0.5f}, position, size);
}

void Paint(sk::GameObject* object, const glm::vec4& fill, const glm::vec4& rim, bool takesHits) {
    const glm::vec2 size = object->GetComponent<sk::ui::RectTransform>()->Size();
    auto* image = object->AddComponent<sk::ui::Image>();
    // Half the layout size keeps the pictures small; the rim stays a few pixels wide when scaled.
    image->sprite = art::Panel(std::max(8, int(size.x / 2)), std::max(8, int(size.y / 2)),
                               std::max(3, int(std::min(size.x, size.y) / 8)), fill, rim);
    image->raycastTarget = takesHits;
}

sk::ui::Text* Label(const std::string& name, sk::GameObject* parent, glm::vec2 anchor, glm::vec2 position,
                    glm::vec2 size, const std::string& text, int fontSize) {
    auto* label = Box(name, parent, anchor, position, size)->AddComponent<sk::ui::Text>();
    label->text = text;
    label->fontSize = fontSize;
    label->alignment = sk::ui::TextAnchor::MiddleCenter;
    label->color = {1.0f, 0.97f, 0.88f, 1.0f};
    label->raycastTarget = false;
    return label;
}

sk::ui::Button* CaptionButton(const std::string& name, sk::GameObject* parent, glm::vec2 anchor,
                              glm::vec2 position, glm::vec2 size, const std::string& caption,
                              const glm::vec4& fill) {
    sk::GameObject* o = Box(name, parent, anchor, position, size);
    Paint(o, fill, {1.0f, 0.95f, 0.75f, 1.0f}, true);
    auto* button = o->AddComponent<sk::ui::Button>();
    // Half the button's height, capped at 40: a height of 60 gives 30, and anything from 80 up
    // gives 40.
    const int fontSize = int(std::min(size.y * 0.5f, 40.0f));
    Label(name + "Caption", o, {0.5f, 0.5f}, {0.0f, 0.0f}, size, caption, fontSize);
    return button;
}

}  // namespace scenes::menu
