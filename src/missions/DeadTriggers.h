// A crash volume of the plane: the first contact with any untagged object ends the flight. Water splashes,
// everything else explodes; the run fails 2 s later.
#pragma once
#include "platform/core/Component.h"
#include "platform/core/Template.h"

namespace sk {
class Collider;
}

class DeadTriggers : public sk::Component {
public:
    void Start() override;
    void OnTriggerEnter(sk::Collider& other) override;

private:
    sk::Template blast;
};
