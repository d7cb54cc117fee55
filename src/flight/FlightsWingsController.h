// Deflects the plane's control-surface models to match the steering input. Visual only.
#pragma once
#include <vector>

#include "platform/core/GameObject.h"

class FlightsWingsController : public sk::Component {
public:
    std::vector<sk::Ref<sk::GameObject>> sideWings;
    sk::Ref<sk::GameObject> backWings;
    sk::Ref<sk::GameObject> backSideLeft;
    sk::Ref<sk::GameObject> backSideRight;

    // The last steering input the flight model wrote; back to zero in every engine (the reset list).
    struct Statics {
        float horizontal = 0.0f;
        float vertical = 0.0f;
    };
    static Statics statics;
    static inline float& horizontal = statics.horizontal;
    static inline float& vertical = statics.vertical;

    void Update() override;
};
inline FlightsWingsController::Statics FlightsWingsController::statics;
