#include "platform/core/FixedStep.h"

namespace sk {

FixedStepPlan PlanFixedSteps(double accumulated, double step, int maxSteps) {
    FixedStepPlan plan;
    if (step <= 0.0 || accumulated <= 0.0) {
        plan.leftover = accumulated > 0.0 ? accumulated : 0.0;
        return plan;
    }
    // A tiny tolerance keeps 0.02 s worth of 1/60 s frames from slipping a step through rounding.
    constexpr double kTolerance = 1e-9;
    while (accumulated + kTolerance >= step && plan.steps < maxSteps) {
        accumulated -= step;
        ++plan.steps;
    }
    if (accumulated + kTolerance >= step) accumulated = 0.0;  // over the cap: drop, do not carry
    plan.leftover = accumulated < 0.0 ? 0.0 : accumulated;
    return plan;
}

}  // namespace sk
