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

    // The last steering input the flight model wrote.
    static float horizontal;
    static float vertical;

    void Update() override;
};
