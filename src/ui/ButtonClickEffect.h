// Press feedback of an image button: a pointer down punches the button's height, unless a tween already
// runs on the button or its image takes no pointer hits. FillEffect animates the image's fill amount
// through the tween service, which reports each step back to changeVal.
#pragma once
#include "platform/core/Component.h"
#include "platform/core/Routine.h"
#include "platform/gui/Image.h"
#include "platform/gui/PointerEvents.h"
#include "platform/tween/Easing.h"

class ButtonClickEffect : public sk::Component,
                          public sk::ui::PointerDownHandler,
                          public sk::ui::PointerUpHandler {
public:
    sk::Ref<sk::ui::Image> _img;  // its own image, taken before the first frame

    void Start() override;
    void OnPointerDown(const sk::ui::PointerEventData& event) override;
    void OnPointerUp(const sk::ui::PointerEventData& event) override;

    // Drives the fill amount from fromVal to `to` over `time`; `delay` is accepted and not used.
    sk::Routine FillEffect(float fromVal, float to, float time, float delay, sk::Ease _ease);
    void changeVal(float val);

    const sk::MethodTable& Methods() const override;
};
