// The landing level: land in the zone the radar shows; on the level that teaches landing, the landing
// lesson starts 3 s in.
#pragma once
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

class Level2 : public sk::Component {
public:
    std::vector<sk::Ref<sk::GameObject>> _childObjects;
    sk::Ref<sk::GameObject> targetPoint;
    bool level2 = false;

    void Start() override;
    // The plane is in the landing zone `_obj` (on entry and on every physics step inside it).
    void CheckWin(sk::GameObject* _obj);
    void After();

    const sk::MethodTable& Methods() const override;
};

// Carried by the landing level's zone; it has no behaviour of its own.
class Level2TriggerCheck : public sk::Component {};
