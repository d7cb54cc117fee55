/*
 * Looks up the RectTransform on the game object at each call rather than caching it, and logs an
 * error at Start when there is none.
 */
#include "platform/gui/Graphic.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/gui/RectTransform.h"

namespace sk::ui {

RectTransform* Graphic::GetRectTransform() const {
    return GetGameObject()->GetComponent<RectTransform>();
}

void Graphic::Start() {
    if (!GetRectTransform())
        log::Error(
            "{} on '{}' has no RectTransform and draws nothing; make UI objects with sk::ui::CreateObject",
            ClassName(), GetGameObject()->Name());
}

}  // namespace sk::ui
