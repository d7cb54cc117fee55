// The test ground: terrain, water and a runway with the chosen plane on it, for flying and tuning
// planes without a mission or a display; the throttle comes from keys and the gamepad.
// "TestGroundAir" starts the plane 100 units above the runway.
#include "flight/ThrottleKeys.h"
#include "scenes/Scenes.h"
#include "scenes/WorldBuilder.h"

namespace scenes {
namespace {

void BuildGround(float heightAbove) {
    BuildFlyingWorld(heightAbove).session->AddComponent<ThrottleKeys>();
}

}  // namespace

void BuildTestGround() {
    BuildGround(0.0f);
}
void BuildTestGroundAir() {
    BuildGround(100.0f);
}

}  // namespace scenes
