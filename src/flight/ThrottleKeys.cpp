#include "flight/ThrottleKeys.h"

#include <algorithm>

#include "missions/GameManager.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "state/StaticVariables.h"

void ThrottleKeys::Update() {
    if (GameManager::_flightState == FlightState::dead) return;
    const float step = ratePerSecond * sk::Time::UnscaledDeltaTime();
    float throttle = StaticVariables::sliderVal;
    if (sk::Input::GetKey(sk::Key::PageUp) || sk::Input::GetKey(sk::Key::Home)) throttle += step;
    if (sk::Input::GetKey(sk::Key::PageDown) || sk::Input::GetKey(sk::Key::End)) throttle -= step;
    if (const float trigger = sk::Input::GetAxis("Throttle"); trigger > 0.0f) throttle = trigger;
    StaticVariables::sliderVal = std::clamp(throttle, 0.0f, 1.0f);
}
