// Value-to: drives a plain number from "from" to "to" and reports every step's value by calling the
// "onupdate" method by name, with the value, on the components of the "onupdatetarget" object.
#pragma once
#include <string>

#include "platform/core/Object.h"
#include "platform/tween/TweenDriver.h"

namespace sk {

class ValueTween : public TweenDriver {
public:
    ValueTween(float from, float to, std::string method, Ref<GameObject> receiver)
        : from_(from), to_(to), method_(std::move(method)), receiver_(receiver) {}
    void Apply(GameObject& target, float p, Ease ease) override;

private:
    float from_;
    float to_;
    std::string method_;
    Ref<GameObject> receiver_;
    bool reportedMissing_ = false;  // an unknown method is logged once per run, not once per frame
};

}  // namespace sk
