// How many fixed physics steps a frame owes. Pure, so it is tested with tables of frame-time sequences.
#pragma once

namespace sk {

struct FixedStepPlan {
    int steps = 0;
    double leftover = 0.0;  // carried into the next frame
};

// `accumulated` is the leftover of the previous frame plus this frame's scaled time. At most `maxSteps`
// are taken; time beyond them is dropped rather than carried, so a slow frame cannot snowball.
FixedStepPlan PlanFixedSteps(double accumulated, double step, int maxSteps);

}  // namespace sk
