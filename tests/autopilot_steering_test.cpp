/*
 * Checks the autopilot's steering in two ways: the angle helpers against known values, and a
 * closed loop that flies a real plane from the runway to a point. The loop reads the pose, asks
 * for stick and throttle, feeds them in as input axes and runs one frame.
 */
#include <gtest/gtest.h>

#include "app/Autopilot.h"
#include "app/PilotSteering.h"
#include "missions/GameManager.h"
#include "platform/core/GameObject.h"
#include "support/TestGame.h"

namespace {

TEST(PilotSteering, TurnsAreSignedTheShortWayRound) {
    // 10 - 350 is -340, which the short way round is a turn of +20.
    EXPECT_FLOAT_EQ(app::TurnBetween(350.0f, 10.0f), 20.0f);
    EXPECT_FLOAT_EQ(app::TurnBetween(10.0f, 350.0f), -20.0f);
    // Heading 90 points along +X.
    EXPECT_FLOAT_EQ(app::HeadingOf({1.0f, 0.0f, 0.0f}), 90.0f);
}

// Points to fly to from the runway's start, relative to it: ahead and right, left and lower, behind.
class PilotCourse : public testing::TestWithParam<glm::vec3> {};

TEST_P(PilotCourse, TakesOffAndReachesThePoint) {
    // The test ground: a plane on the runway and no mission to freeze the world for a briefing.
    test::TestGame game("TestGround");
    game.Frames(2);
    sk::GameObject* plane =
        GameManager::_manager ? GameManager::_manager->_currentFlightGameObject.Get() : nullptr;
    ASSERT_NE(plane, nullptr);
    const glm::vec3 start = plane->GetTransform().Position();
    const glm::vec3 target = start + GetParam();
    // Starts far above the 20 unit goal so that the loop is entered.
    float closest = 1e9f;
    // Gives up after 3600 frames; a pass nearer than 20 units ends the flight early.
    for (int frame = 0; frame < 60 * 60 && closest > 20.0f; ++frame) {
        const app::StickAndThrottle stick =
            app::SteerToward(app::PoseOf(*plane, *GameManager::_manager.Get()), target, {});
        game.Input().SetAxis("Horizontal", stick.horizontal);
        game.Input().SetAxis("Vertical", stick.vertical);
        game.Input().SetAxis("Throttle", stick.throttle);
        game.Frames(1);
        // Keeps the nearest approach, so flying on past the point cannot undo a hit.
        closest = std::min(closest, glm::distance(plane->GetTransform().Position(), target));
    }
    EXPECT_LT(closest, 20.0f) << "after " << game.Runtime().FrameCount() << " frames"
                              << "ended at " << plane->GetTransform().Position().x << ","
                              << plane->GetTransform().Position().y << ","
                              << plane->GetTransform().Position().z;
}

INSTANTIATE_TEST_SUITE_P(Points, PilotCourse,
                         testing::Values(glm::vec3(350.0f, 90.0f, 700.0f), glm::vec3(-400.0f, 50.0f, 500.0f),
                                         glm::vec3(100.0f, 120.0f, -600.0f)));

}  // namespace
