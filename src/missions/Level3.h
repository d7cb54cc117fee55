// The supply level (and the search levels): fly into each drop zone the radar shows and press the drop
// button while it shows; every drop uses up the zone touched last, and the level is won when none is left.
#pragma once
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

class Level3 : public sk::Component {
public:
    std::vector<sk::Ref<sk::GameObject>> childObjects;

    void Start() override;
    // The plane entered the drop zone `_target`.
    void SetDropButton(sk::GameObject* _target);
    // The drop button was pressed.
    void ReachedTrigger();
    void ThrowBoxes() {}
    void After();

    int ZonesLeft() const { return triggersLength; }
    const sk::MethodTable& Methods() const override;

private:
    int triggersLength = 0;
    sk::Ref<sk::GameObject> target;
};
