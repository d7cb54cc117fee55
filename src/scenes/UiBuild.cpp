/*
 * Thin helpers that create interface objects with the game's usual settings. Canvas makes a root,
 * Rect and Fill place objects under a parent, and the Add functions put a picture or text on an
 * object that already exists. TextButton combines them into a finished button. The returned
 * component pointers let the caller adjust what was made, while the component stays with its
 * object.
 */
#include "scenes/UiBuild.h"

#include "platform/gui/Canvas.h"
#include "platform/gui/CanvasScaler.h"
#include "platform/gui/RectTransform.h"
#include "platform/gui/UiLayer.h"
#include "scenes/HudArt.h"
#include "ui/LocalText.h"

namespace scenes::ui {

sk::GameObject* Canvas(const std::string& name, int sortingOrder) {
    sk::GameObject* root = sk::ui::CreateObject(name);
    root->AddComponent<sk::ui::Canvas>()->sortingOrder = sortingOrder;
    // 1 scales by height alone: the canvas is equally tall in reference pixels on every screen,
    // and only its width follows the aspect.
    root->AddComponent<sk::ui::CanvasScaler>()->matchWidthOrHeight = 1.0f;
    return root;
}

sk::GameObject* Rect(const std::string& name, sk::GameObject* parent, glm::vec2 anchor, glm::vec2 position,
                     glm::vec2 size, glm::vec2 pivot) {
    // CreatePlaced takes the pivot before the position, unlike this function; both are glm::vec2,
    // so a swap would still compile.
    return sk::ui::CreatePlaced(name, parent, anchor, pivot, position, size);
}

sk::GameObject* Fill(const std::string& name, sk::GameObject* parent) {
    return sk::ui::CreateFilling(name, parent);
}

sk::ui::Image* AddImage(sk::GameObject* o, std::shared_ptr<sk::ui::Sprite> sprite, glm::vec4 color) {
    auto* image = o->AddComponent<sk::ui::Image>();
    image->sprite = std::move(sprite);
    image->color = color;
    return image;
}

sk::ui::Text* AddValueLabel(sk::GameObject* o, int fontSize, glm::vec4 color) {
    auto* text = o->AddComponent<sk::ui::Text>();
    text->fontSize = fontSize;
    text->alignment = sk::ui::TextAnchor::MiddleCenter;
    text->color = color;
    // Text lets the pointer through, so a press on a button's label reaches the button's own
    // picture.
    text->raycastTarget = false;
    return text;
}

// A value label plus a LocalText holding the key; use AddValueLabel alone for text that the caller
// sets, such as a number.
sk::ui::Text* AddLabel(sk::GameObject* o, const std::string& key, int fontSize, glm::vec4 color) {
    sk::ui::Text* text = AddValueLabel(o, fontSize, color);
    o->AddComponent<LocalText>()->key = key;
    return text;
}

sk::ui::Button* TextButton(const std::string& name, sk::GameObject* parent, glm::vec2 anchor,
                           glm::vec2 position, glm::vec2 size, const std::string& key, glm::vec4 fill) {
    sk::GameObject* o = Rect(name, parent, anchor, position, size);
    const glm::vec4 rim(1.0f, 0.95f, 0.8f, 0.95f);
    // The panel is drawn at half size, fractions dropped, and stretched over the rect: 300 by 80
    // gives a 150 by 40 picture. It must take the pointer, since the label does not.
    AddImage(o, art::Panel(static_cast<int>(size.x / 2), static_cast<int>(size.y / 2), 12, fill, rim))
        ->raycastTarget = true;
    auto* button = o->AddComponent<sk::ui::Button>();
    // An empty key leaves the button without a label object, free for the caller's own content.
    if (!key.empty()) {
        sk::GameObject* label = Fill(name + " Label", o);
        // The font follows the button's height: 80 gives 33.6, cut to 33.
        AddLabel(label, key, static_cast<int>(size.y * 0.42f));
    }
    return button;
}

}  // namespace scenes::ui
