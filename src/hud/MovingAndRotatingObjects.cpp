/*
 * Sets up endless tweens once at start, so there is no per-frame work here. The three cases are
 * independent: with `sides`, `top` and `rotating` all set, three tweens run together.
 */
#include "hud/MovingAndRotatingObjects.h"

#include "platform/core/GameObject.h"
#include "platform/tween/Tween.h"

void MovingAndRotatingObjects::Start() {
    sk::GameObject* self = GetGameObject();
    // `sides` and `top` count only when `moving` is set; one `extraValue` serves as distance here
    // and as degrees in the turn below.
    if (moving && sides)
        sk::Tween::MoveAdd(self, {{"x", extraValue},
                                  {"easetype", sk::Ease::linear},
                                  {"looptype", sk::LoopType::pingPong},
                                  {"time", 5.0f},
                                  {"delay", delay}});
    if (moving && top)
        sk::Tween::MoveAdd(self, {{"y", extraValue},
                                  {"easetype", sk::Ease::linear},
                                  {"looptype", sk::LoopType::pingPong},
                                  {"time", 5.0f},
                                  {"delay", delay}});
    if (rotating)
        sk::Tween::RotateAdd(self, {{"y", extraValue},
                                    {"easetype", sk::Ease::linear},
                                    {"looptype", sk::LoopType::loop},
                                    {"time", 5.0f},
                                    {"delay", delay}});
}
