// An endless scale pulse that starts startAfter seconds (game time) after each enabling and then goes on
// in real time, so it keeps beating while the game is paused.
#pragma once
#include "platform/core/Component.h"
#include "platform/tween/Easing.h"

class PingPong : public sk::Component {
public:
    float X = 1.1f;
    float Y = 1.1f;
    float time = 0.3f;  // one way
    float startAfter = 1.0f;
    sk::Ease effectType = sk::Ease::easeInQuad;

    void OnEnable() override;
    void OnDisable() override;

    const sk::MethodTable& Methods() const override;

private:
    void PingPongAnim();
};
