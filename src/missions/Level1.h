// The ring level: a chain of rings flown in order, each revealing the next; the chain ends with the
// finish volume, whose touch wins the level.
#pragma once
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

class Level1 : public sk::Component {
public:
    std::vector<sk::Ref<sk::GameObject>> triggers;
    std::vector<sk::Ref<sk::GameObject>> _childObjects;

    void Start() override;
    // Ring `number` was flown through (already off the radar and destroyed).
    void SetNextRing(int number);

private:
    int i = 0;
};
