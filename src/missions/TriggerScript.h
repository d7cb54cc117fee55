// Routes what the plane's mission volume touches, by the touched object's tag, to the level script or the
// session: rings, stars, boosts, drop zones, the finish, landing zones and the rescue zones. Crashes into
// untagged scenery are DeadTriggers' (on the crash volumes).
#pragma once
#include "platform/core/Component.h"

namespace sk {
class GameObject;
struct Template;
}  // namespace sk

class TriggerScript : public sk::Component {
public:
    void OnTriggerEnter(sk::Collider& other) override;
    void OnTriggerStay(sk::Collider& other) override;

private:
    void EffectAtPlane(const sk::Template& effect, sk::GameObject* anchor);
    // A pick-up is taken at its first touch: it is switched off at once, so the plane's other volumes
    // touching it in the same physics step find nothing (it is destroyed at the end of the frame).
    static void Take(sk::GameObject* pickup);
};
