/*
 * Makes UI objects in layers: CreateObject gives the bare object its layer and RectTransform, and
 * the other two helpers call it, then overwrite the rectangle. A null parent makes a root.
 */
#include "platform/gui/UiLayer.h"

#include "platform/core/GameObject.h"
#include "platform/gui/RectTransform.h"
#include "platform/render/Camera.h"

namespace sk::ui {

void ExcludeUiLayer(Camera& camera) {
    // Only bit 5 is cleared (0xFFFFFFFF becomes 0xFFFFFFDF), so other exclusions stay and a second
    // call changes nothing.
    camera.cullingMask &= ~kLayerMask;
}

GameObject* CreateObject(const std::string& name, Transform* parent) {
    GameObject* object = GameObject::Create(name, parent);
    object->SetLayer(kLayer);
    object->AddComponent<RectTransform>();
    return object;
}

GameObject* CreatePlaced(const std::string& name, GameObject* parent, glm::vec2 anchor, glm::vec2 pivot,
                         glm::vec2 position, glm::vec2 size) {
    GameObject* object = CreateObject(name, parent ? &parent->GetTransform() : nullptr);
    auto* rect = object->GetComponent<RectTransform>();
    rect->SetAnchors(anchor, anchor);
    rect->SetPivot(pivot);
    rect->SetAnchoredPosition(position);
    rect->SetSizeDelta(size);
    return object;
}

GameObject* CreateFilling(const std::string& name, GameObject* parent) {
    GameObject* object = CreateObject(name, parent ? &parent->GetTransform() : nullptr);
    auto* rect = object->GetComponent<RectTransform>();
    // A new rectangle starts at 100 x 100, so stretching the anchors isn't enough: the size delta
    // must be zeroed too.
    rect->SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    rect->SetAnchoredPosition({0.0f, 0.0f});
    rect->SetSizeDelta({0.0f, 0.0f});
    return object;
}

}  // namespace sk::ui
