#include "ui/PingPong.h"

#include "platform/core/GameObject.h"
#include "platform/tween/Tween.h"

const sk::MethodTable& PingPong::Methods() const {
    static const auto table = sk::MethodTable().Add("PingPongAnim", &PingPong::PingPongAnim);
    return table;
}

// A paused pulse would resume beside the new one after the next enabling: end it, and its start call.
void PingPong::OnDisable() {
    CancelInvoke("PingPongAnim");
    sk::Tween::Stop(GetGameObject());
}

void PingPong::OnEnable() {
    Invoke("PingPongAnim", startAfter);
}

void PingPong::PingPongAnim() {
    sk::Tween::ScaleBy(GetGameObject(), {{"x", X},
                                         {"y", Y},
                                         {"time", time},
                                         {"loopType", sk::LoopType::pingPong},
                                         {"ignoretimescale", true},
                                         {"islocal", true},
                                         {"easeType", effectType}});
}
