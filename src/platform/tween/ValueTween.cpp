#include "platform/tween/ValueTween.h"

#include "platform/core/GameObject.h"

namespace sk {

void ValueTween::Apply(GameObject& /*target*/, float p, Ease ease) {
    const float value = EaseBetween(ease, from_, to_, p);
    if (GameObject* receiver = receiver_.Get(); receiver && !method_.empty())
        receiver->SendMessage(method_, value);
}

}  // namespace sk
