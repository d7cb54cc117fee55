// The camera shown when a level is won: placed once in front of the plane's nose at a random sideways
// offset, it watches the plane fly past and does not move afterwards.
#pragma once
#include "platform/core/GameObject.h"

class FinishCamera : public sk::Component {
public:
    sk::Ref<sk::GameObject> target;
    float distance = 40.0f;

    void Start() override;
    float SidewaysOffset() const { return finishXVal; }

private:
    float finishXVal = 0.0f;
};
