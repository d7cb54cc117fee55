// An effect or a dropped box that clears itself away 6 s after it appears.
#pragma once
#include "platform/core/Component.h"

class AutoDestroy : public sk::Component {
public:
    void Start() override { Invoke("After", 6.0f); }
    void After();
    const sk::MethodTable& Methods() const override;
};
