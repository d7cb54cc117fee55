/*
 * Drives the red channel from the game clock while blinking, and otherwise eases it toward 0 by a
 * share of what is left each frame.
 */
#include "hud/ColorValue.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/render/MeshRenderer.h"

// With m = 1, t = 0.5 and t = 1.5 both give 0.5; t = -0.5 wraps to 1.5 and gives 0.5 too.
float ColorValue::PingPong(float t, float m) {
    if (m <= 0.0f) return 0.0f;
    float wrapped = std::fmod(t, 2.0f * m);
    if (wrapped < 0.0f) wrapped += 2.0f * m;
    return m - std::abs(wrapped - m);
}

void ColorValue::Update() {
    if (blinkRed)
        _red.colorVal = PingPong(static_cast<float>(sk::Time::GameTime()) / _red.speed, _red.colorMax);
    else
        _red.colorVal += (0.0f - _red.colorVal) * std::clamp(sk::Time::DeltaTime() * _red.speed, 0.0f, 1.0f);
    if (auto* renderer = GetGameObject()->GetComponent<sk::MeshRenderer>())
        renderer->SetColor({_red.colorVal, 0.5f, 0.5f, 0.5f});
}
