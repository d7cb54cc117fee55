/*
 * Creates the display's objects and attaches images, labels and click handlers to them, so the
 * builders share the same defaults.
 */
#include "scenes/HudParts.h"

#include "missions/GameManager.h"
#include "platform/gui/Button.h"
#include "platform/gui/RectTransform.h"
#include "platform/gui/UiLayer.h"

namespace scenes {

sk::GameObject* UiObject(const std::string& name, sk::GameObject* parent, glm::vec2 anchor, glm::vec2 pivot,
                         glm::vec2 position, glm::vec2 size) {
    return sk::ui::CreatePlaced(name, parent, anchor, pivot, position, size);
}

sk::ui::Image* AddImage(sk::GameObject* o, std::shared_ptr<sk::ui::Sprite> sprite, glm::vec4 color) {
    auto* image = o->AddComponent<sk::ui::Image>();
    image->sprite = std::move(sprite);
    image->color = color;
    return image;
}

// Wraps the texture in a new sprite and goes through the version above. There is no tint here: a
// caller that wants one has to pass a sprite, or null, with the colour.
sk::ui::Image* AddImage(sk::GameObject* o, const std::shared_ptr<sk::Texture>& texture) {
    return AddImage(o, sk::ui::Sprite::Create(texture));
}

sk::ui::Text* AddText(sk::GameObject* o, const std::string& text, int fontSize, sk::ui::TextAnchor alignment,
                      glm::vec4 color) {
    auto* label = o->AddComponent<sk::ui::Text>();
    label->text = text;
    label->fontSize = fontSize;
    label->alignment = alignment;
    label->color = color;
    label->raycastTarget = false;
    return label;
}

void BindToSession(sk::GameObject* o, const std::string& method) {
    // The method name is copied into the listener, which runs long after this call has returned.
    o->AddComponent<sk::ui::Button>()->onClick.AddListener([method] {
        // The session is looked up at the click, so the button may be built before it exists;
        // without one, a click does nothing.
        if (GameManager::_manager) GameManager::_manager->CallMethod(method);
    });
}

}  // namespace scenes
