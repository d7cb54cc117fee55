#include "ui/ButtonClickEffect.h"

#include "platform/core/GameObject.h"
#include "platform/tween/Tween.h"

const sk::MethodTable& ButtonClickEffect::Methods() const {
    static const auto table = sk::MethodTable().Add("changeVal", &ButtonClickEffect::changeVal);
    return table;
}

void ButtonClickEffect::Start() {
    _img = GetGameObject()->GetComponent<sk::ui::Image>();
}

void ButtonClickEffect::OnPointerDown(const sk::ui::PointerEventData& /*event*/) {
    // One wobble at a time: a second press would stack a punch on a half-punched scale and leave the
    // button the wrong size. A button without an image counts as one that takes no hits.
    if (sk::Tween::IsRunning(GetGameObject()) || !_img || !_img->raycastTarget) return;
    sk::Tween::PunchScale(GetGameObject(), {{"y", 0.5f}, {"time", 0.2f}});
}

void ButtonClickEffect::OnPointerUp(const sk::ui::PointerEventData& /*event*/) {}

sk::Routine ButtonClickEffect::FillEffect(float fromVal, float to, float time, float /*delay*/,
                                          sk::Ease _ease) {
    if (_img) {
        sk::Tween::ValueTo(GetGameObject(), {{"from", fromVal},
                                             {"to", to},
                                             {"time", time},
                                             {"easetype", _ease},
                                             {"onupdate", "changeVal"},
                                             {"onupdatetarget", GetGameObject()}});
    }
    co_await sk::WaitForEndOfFrame{};
}

void ButtonClickEffect::changeVal(float val) {
    if (_img) _img->fillAmount = val;
}
