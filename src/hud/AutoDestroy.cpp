#include "hud/AutoDestroy.h"

#include "platform/core/GameObject.h"

void AutoDestroy::After() {
    sk::Destroy(GetGameObject());
}

// Maps the text "After" to the method, matching the name Start passes to Invoke.
const sk::MethodTable& AutoDestroy::Methods() const {
    static const auto table = sk::MethodTable().Add("After", &AutoDestroy::After);
    return table;
}
