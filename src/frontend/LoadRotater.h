// The loading screen's spinning icon: it turns, fades its background in and counts dots after "Loading.".
#pragma once
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/gui/Text.h"

class loadRotater : public sk::Component {
public:
    static constexpr float kDegreesPerFrame = 3.0f;  // at 60 frames a second, scaled by the frame time

    sk::Ref<sk::GameObject> bg;        // optional: fades in
    sk::Ref<sk::ui::Text> loadingTxt;  // optional: the dots

    void Awake() override;
    void Update() override;
    void loadingprogress();

    const sk::MethodTable& Methods() const override;
};
