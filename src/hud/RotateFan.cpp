#include "hud/RotateFan.h"

#include "missions/GameManager.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "state/StaticVariables.h"

void RotateFan::Start() {
    pos = GetTransform().LocalPosition();
}

void RotateFan::Update() {
    float rate = 800.0f;
    if (!menuFan) {
        if (GameManager::_flightState == FlightState::dead) return;
        speed = StaticVariables::sliderVal * 500.0f + 600.0f;
        rate = speed;
    }
    GetTransform().Rotate({0.0f, 0.0f, rate * sk::Time::DeltaTime()});
    // A turn about a hub off the model's centre must not walk the part away.
    GetTransform().SetLocalPosition(pos);
}
