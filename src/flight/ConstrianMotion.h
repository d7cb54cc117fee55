// Cancels the body's drift along the flagged local axes in every physics step, so the plane moves along
// its nose rather than sliding. Stops once the plane has crashed.
#pragma once
#include "platform/core/Component.h"

class ConstrianMotion : public sk::Component {
public:
    bool xMotion = false;
    bool yMotion = false;
    bool zMotion = false;

    void FixedUpdate() override;
    void OffAllMotions() { xMotion = yMotion = zMotion = false; }
};
