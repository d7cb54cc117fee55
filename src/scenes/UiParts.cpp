/*
 * Attaches pictures and labels to existing objects, and builds a push button out of both: a panel
 * that takes the pointer, with a label on a child rectangle.
 */
#include "scenes/UiParts.h"

#include "platform/gui/Button.h"
#include "platform/gui/Image.h"
#include "platform/gui/RectTransform.h"
#include "platform/gui/Text.h"
#include "platform/gui/UiLayer.h"
#include "scenes/HudArt.h"
#include "ui/Texts.h"

namespace scenes::ui {

sk::ui::Image* Picture(sk::GameObject* object, std::shared_ptr<sk::ui::Sprite> sprite, glm::vec4 color) {
    auto* image = object->AddComponent<sk::ui::Image>();
    image->sprite = std::move(sprite);
    image->color = color;
    image->raycastTarget = false;
    return image;
}

sk::ui::Text* Label(sk::GameObject* object, const std::string& key, int fontSize, glm::vec4 color) {
    auto* text = object->AddComponent<sk::ui::Text>();
    // An empty key gives a blank label without a table lookup; otherwise the text is read once, as
    // the label is built.
    text->text = key.empty() ? "" : Texts::Get(key);
    text->fontSize = fontSize;
    text->alignment = sk::ui::TextAnchor::MiddleCenter;
    text->color = color;
    text->raycastTarget = false;
    return text;
}

sk::GameObject* ButtonObject(const std::string& name, sk::GameObject* parent, glm::vec2 position,
                             const std::string& key, glm::vec4 fill, std::function<void()> onClick) {
    sk::GameObject* button = Rect(name, parent, {0.5f, 0.5f}, position, {220.0f, 76.0f});
    // Picture switches pointer hits off, so the panel turns them back on. 110 and 38 are half of
    // the 220 x 76 rectangle above.
    Picture(button, art::Panel(110, 38, 16, fill, {1.0f, 0.95f, 0.75f, 1.0f}))->raycastTarget = true;
    Label(Rect(name + " Label", button, {0.5f, 0.5f}, {0.0f, 0.0f}, {210.0f, 70.0f}), key, 34);
    if (onClick) button->AddComponent<sk::ui::Button>()->onClick.AddListener(std::move(onClick));
    return button;
}

}  // namespace scenes::ui
