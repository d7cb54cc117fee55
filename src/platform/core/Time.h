// The game clock as components read it. During fixed steps DeltaTime() is the fixed step.
#pragma once

namespace sk {

class Time {
public:
    static float DeltaTime();
    static float UnscaledDeltaTime();
    static double GameTime();  // scaled seconds since start
    static double UnscaledTime();
    static float TimeScale();
    static void SetTimeScale(float scale);
    static float FixedDeltaTime();
    static int FrameCount();
};

}  // namespace sk
