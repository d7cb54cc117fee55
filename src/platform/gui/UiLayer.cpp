#include "platform/gui/UiLayer.h"

#include "platform/core/GameObject.h"
#include "platform/gui/RectTransform.h"
#include "platform/render/Camera.h"

namespace sk::ui {

void ExcludeUiLayer(Camera& camera) {
    camera.cullingMask &= ~kLayerMask;
}

GameObject* CreateObject(const std::string& name, Transform* parent) {
    GameObject* object = GameObject::Create(name, parent);
    object->SetLayer(kLayer);
    object->AddComponent<RectTransform>();
    return object;
}

}  // namespace sk::ui
