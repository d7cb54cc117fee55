// Switches to full-screen mode once per install: on the first start it leaves full screen, enters it a
// second later and remembers that it did.
#pragma once
#include "platform/core/Component.h"

class FullScreenController : public sk::Component {
public:
    void Awake() override;
    void ShowFullScreen();
    const sk::MethodTable& Methods() const override;
};
