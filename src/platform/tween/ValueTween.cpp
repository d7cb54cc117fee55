/*
 * Turns a run's progress into an eased number and sends it by method name to the receiver object,
 * leaving the run's own target untouched.
 */
#include "platform/tween/ValueTween.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"

namespace sk {

void ValueTween::Apply(GameObject& /*target*/, float p, Ease ease) {
    GameObject* receiver = receiver_.Get();
    if (!receiver || method_.empty()) return;
    const auto& components = receiver->Components();
    // Looked up again on every step, so a matching component added mid-run still receives the
    // remaining values.
    const bool known = std::any_of(components.begin(), components.end(),
                                   [this](const auto& c) { return c->Methods().Has(method_); });
    if (!known) {
        if (!reportedMissing_)
            log::Error("tween value-to: no component on '{}' has a method '{}'", receiver->Name(), method_);
        reportedMissing_ = true;
        return;
    }
    receiver->SendMessage(method_, EaseBetween(ease, from_, to_, p));
}

}  // namespace sk
