/*
 * Works directly on the shared sliderVal: the held keys shift it, a pressed trigger replaces it,
 * and the result is clamped to 0 to 1 unless the flight state is dead.
 */
#include "flight/ThrottleKeys.h"

#include <algorithm>

#include "flight/ThrottleInput.h"
#include "missions/GameManager.h"
#include "platform/core/Time.h"
#include "state/StaticVariables.h"

void ThrottleKeys::Update() {
    if (GameManager::_flightState == FlightState::dead) return;
    float throttle = StaticVariables::sliderVal + ThrottleInput::KeyChange(sk::Time::UnscaledDeltaTime());
    if (const auto trigger = ThrottleInput::Trigger()) throttle = *trigger;
    StaticVariables::sliderVal = std::clamp(throttle, 0.0f, 1.0f);
}
