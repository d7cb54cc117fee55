/*
 * Poses each surface afresh from the last input, so nothing adds up over the frames.
 */
#include "flight/FlightsWingsController.h"

void FlightsWingsController::Update() {
    for (auto& wing : sideWings)
        if (wing) wing->GetTransform().SetLocalEulerAngles({vertical * 40.0f, 0.0f, 0.0f});
    if (backWings) backWings->GetTransform().SetLocalEulerAngles({0.0f, horizontal * 20.0f, 0.0f});
    if (backSideLeft) backSideLeft->GetTransform().SetLocalEulerAngles({horizontal * 40.0f, 0.0f, 0.0f});
    // Mirrors the left side: input 1 sets 40 degrees there and -40 here.
    if (backSideRight) backSideRight->GetTransform().SetLocalEulerAngles({horizontal * -40.0f, 0.0f, 0.0f});
}
