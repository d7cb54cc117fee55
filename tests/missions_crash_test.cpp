#include <gtest/gtest.h>

#include <algorithm>

#include "platform/core/Time.h"
#include "platform/render/Camera.h"
#include "scenes/WorldLayout.h"
#include "support/SessionRig.h"

namespace {

struct Spot {
    glm::vec3 ground{0.0f};
    float runUpGround = 0.0f;  // the ground's height where the run-up toward the spot starts
    bool found = false;
};

// How far short of its spot a plane starts, flying toward it along +z.
constexpr float kRunUp = 30.0f;

// Scans the island on a coarse grid for the point with the highest `score` (of its height and the height
// of its run-up).
template <class Score>
Spot Search(Score score) {
    const auto& layout = scenes::CurrentWorld().terrain;
    const float width = (layout.columns - 1) * layout.cellSize, depth = (layout.rows - 1) * layout.cellSize;
    Spot best;
    float bestScore = 0.0f;
    for (float x = 40.0f; x < width - 40.0f; x += 16.0f)
        for (float z = 40.0f + kRunUp; z < depth - 40.0f; z += 16.0f) {
            const auto h = test::GroundHeight(x, z), runUp = test::GroundHeight(x, z - kRunUp);
            if (!h || !runUp || (best.found && score(*h, *runUp) <= bestScore)) continue;
            best = {{x, *h, z}, *runUp, true};
            bestScore = score(*h, *runUp);
        }
    return best;
}

// The top of the steepest face the run-up meets: a plane flying level at it cannot roll up on its wheels.
Spot SteepestFace() {
    return Search([](float h, float runUp) { return h - runUp; });
}

// Half way up the face, short of it, flying at it.
void AtTheFace(test::SessionRig& rig, const Spot& face) {
    rig.body->SetPosition({face.ground.x, (face.ground.y + face.runUpGround) * 0.5f, face.ground.z - kRunUp});
    rig.body->SetVelocity({0.0f, 0.0f, 60.0f});
}

int Plays(const std::vector<sk::AudioEvent>& log, const std::string& clip) {
    return static_cast<int>(std::count_if(log.begin(), log.end(), [&](const sk::AudioEvent& e) {
        return e.action == "play" && e.clip == clip;
    }));
}

struct CrashCase {
    const char* name;
    bool intoWater;
    const char* effect;
    const char* sound;
};

class Crash : public ::testing::TestWithParam<CrashCase> {};

// The plane flies low and fast into the steepest hillside, or dives into the deepest sea.
TEST_P(Crash, EndsTheFlightVisiblyAndFailsTwoSecondsLaterWithTheWreckAboveTheWorld) {
    test::SessionRig rig;
    rig.PastTheBriefing();
    ASSERT_TRUE(rig.body);
    const float water = scenes::CurrentWorld().terrain.waterLevel;
    const Spot spot = GetParam().intoWater ? Search([](float h, float) { return -h; }) : SteepestFace();
    ASSERT_TRUE(spot.found);
    if (GetParam().intoWater) {
        ASSERT_LT(spot.ground.y, water - 3.0f) << "the world has a sea";
        // Skimming the surface, as a shallow dive ends.
        rig.body->SetPosition({spot.ground.x, water + 0.5f, spot.ground.z});
        rig.body->SetVelocity({0.0f, 0.0f, 25.0f});
    } else {
        ASSERT_GT(spot.ground.y - spot.runUpGround, kRunUp * 0.5f) << "the world has a steep hillside";
        AtTheFace(rig, spot);
    }
    double crashedAt = -1.0;
    for (int i = 0; i < 120 && crashedAt < 0.0; ++i) {
        rig.game.Frames(1);
        if (GameManager::_flightState == FlightState::dead) crashedAt = sk::Time::GameTime();
    }
    ASSERT_GE(crashedAt, 0.0) << "the plane crashed";
    EXPECT_TRUE(rig.game.Find(GetParam().effect));
    EXPECT_EQ(Plays(rig.game.AudioLog(), GetParam().sound), 1);

    const glm::vec3 frozenCamera = sk::Camera::Main()->GetTransform().Position();
    float lowestClearance = 1e9f, cameraClearance = 1e9f;
    bool failedEarly = false;
    while (sk::Time::GameTime() < crashedAt + 1.95) {
        rig.game.Frames(1);
        failedEarly |= GameManager::_gameState == GameState::gameFailed;
    }
    EXPECT_FALSE(failedEarly);
    rig.GameSeconds(0.1);
    EXPECT_EQ(GameManager::_gameState, GameState::gameFailed);
    EXPECT_TRUE(rig.Active("Crashed"));
    EXPECT_FALSE(rig.Active("TimeUp"));
    // The wreck settles while the fail screen shows, until the world freezes.
    for (int i = 0; i < 300; ++i) {
        rig.game.Frames(1);
        const glm::vec3 at = rig.body->Position();
        if (auto ground = test::GroundHeight(at.x, at.z))
            lowestClearance = std::min(lowestClearance, at.y - *ground);
        const glm::vec3 camera = sk::Camera::Main()->GetTransform().Position();
        if (auto ground = test::GroundHeight(camera.x, camera.z))
            cameraClearance = std::min(cameraClearance, camera.y - *ground);
    }
    EXPECT_GT(lowestClearance, 0.0f) << "the wreck never goes below the ground";
    EXPECT_GT(cameraClearance, 0.0f) << "no view from under the terrain";
    EXPECT_EQ(sk::Camera::Main()->GetTransform().Position(), frozenCamera) << "the chase camera stopped";
    if (GetParam().intoWater) EXPECT_LT(rig.body->Position().y, water) << "the wreck sinks";
    EXPECT_EQ(sk::Time::TimeScale(), 0.0f);
}

INSTANTIATE_TEST_SUITE_P(Into, Crash,
                         ::testing::Values(CrashCase{"Hill", false, "Blast", "crash"},
                                           CrashCase{"Water", true, "Splash", "waterCrash"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Crash, AContactAfterTheWinIsNoCrash) {
    test::SessionRig rig;
    rig.PastTheBriefing();
    rig.manager->OnLevelWIn();
    const Spot face = SteepestFace();
    ASSERT_TRUE(face.found);
    AtTheFace(rig, face);
    rig.GameSeconds(3.5);
    EXPECT_NE(GameManager::_flightState, FlightState::dead);
    EXPECT_FALSE(rig.game.Find("Blast"));
    EXPECT_TRUE(rig.Active("LevelComplete"));
}

}  // namespace
