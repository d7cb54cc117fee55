#include "platform/gui/Graphic.h"

#include "platform/core/GameObject.h"
#include "platform/gui/RectTransform.h"

namespace sk::ui {

RectTransform* Graphic::GetRectTransform() const { return GetGameObject()->GetComponent<RectTransform>(); }

}  // namespace sk::ui
