// Random numbers from the engine's generator (seeded once per process).
#pragma once

namespace sk {

class Random {
public:
    static int Range(int minInclusive, int maxExclusive);
    static float Range(float minInclusive, float maxInclusive);
    static float Value();  // 0..1
    static void Seed(unsigned seed);
};

}  // namespace sk
