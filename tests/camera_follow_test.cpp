/*
 * Checks the chase camera's effects and opening zoom, and where the finish camera places itself.
 * Simple cases build a bare engine with a target and a camera, step it by fixed frames and compare
 * positions. The crash and plane distance cases run a whole flight scene instead, because they
 * need a flying plane and the game manager. The flight state is a static shared by the game, so
 * tests write it directly to stage a crash.
 */
#include <gtest/gtest.h>

#include <set>

#include "flight/CameraFollow.h"
#include "flight/FinishCamera.h"
#include "missions/GameManager.h"
#include "platform/core/Engine.h"
#include "platform/core/Random.h"
#include "support/FlightFixture.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

// A camera and a target at (0, 50, 0) in an engine of their own. The engine is a member, so it
// exists before the constructor body creates objects in it.
struct Rig {
    sk::Engine engine;
    sk::GameObject* target = nullptr;
    CameraFollow* follow = nullptr;
    explicit Rig(CameraFollowEffects effect, float distance = 25.0f) {
        // Set after the engine is made, since making one resets the game's statics.
        GameManager::_flightState = FlightState::flying;
        // Holds back the component hooks until the constructor ends, so the camera first wakes
        // with its target, effect and distance in place.
        sk::Engine::BuildScope build;
        target = sk::GameObject::Create("plane");
        target->GetTransform().SetPosition({0, 50, 0});
        sk::GameObject* cam = sk::GameObject::Create("camera");
        cam->GetTransform().SetPosition({3, 60, -40});
        follow = cam->AddComponent<CameraFollow>();
        follow->target = target;
        follow->_cameraEffect = effect;
        follow->distance = distance;
        follow->yOffset = 8.0f;
    }
    glm::vec3 CameraPos() const { return follow->GetTransform().Position(); }
};

TEST(ChaseCamera, ZoomsFrom70ToTheStartDistanceAt50PerSecond) {
    Rig rig(CameraFollowEffects::Effect1, 25.0f);
    rig.engine.RunFrame(kFrame);
    // The first frame already takes one step off: 70 - 50/60 is about 69.17.
    EXPECT_NEAR(rig.follow->distance, 70.0f - 50.0f * kFrame, 1e-4f);
    // 53 frames have now run, which leaves 70 - 53 x 0.833, about 25.83.
    for (int i = 0; i < 52; ++i) rig.engine.RunFrame(kFrame);  // 0.88 s in
    EXPECT_FALSE(rig.follow->ZoomFinished());
    EXPECT_GT(rig.follow->distance, 25.5f);
    // The 45 units take 54 frames; running to 56 leaves room for rounding.
    for (int i = 0; i < 3; ++i) rig.engine.RunFrame(kFrame);
    EXPECT_TRUE(rig.follow->ZoomFinished());
    EXPECT_EQ(rig.follow->distance, 25.0f) << "the zoom ends with a snap to the start distance";
}

// The zoom starts at 70 and closes in, so a start distance of 80 leaves it nothing to do and the
// distance stays as set.
TEST(ChaseCamera, StartDistanceOf70OrMoreEndsTheZoomAtOnce) {
    Rig rig(CameraFollowEffects::Effect1, 80.0f);
    rig.engine.RunFrame(kFrame);
    EXPECT_TRUE(rig.follow->ZoomFinished());
    EXPECT_EQ(rig.follow->distance, 80.0f);
}

class StillEffects : public ::testing::TestWithParam<CameraFollowEffects> {};

TEST_P(StillEffects, NeverMoveTheCameraByThemselves) {
    Rig rig(GetParam());
    const glm::vec3 start = rig.CameraPos();
    for (int i = 0; i < 30; ++i) {
        // Over the 30 frames the target moves 150 units away, so a camera that followed at all
        // would show it.
        rig.target->GetTransform().Translate({0, 0, 5});
        rig.engine.RunFrame(kFrame);
    }
    EXPECT_EQ(rig.CameraPos(), start);
}

}  // namespace

// The test framework looks for a printer of a game enum in the enum's own namespace only.
static void PrintTo(CameraFollowEffects effect, std::ostream* os) {
    *os << "Effect" << static_cast<int>(effect) + 1;  // Effect1 is 0
}

namespace {

INSTANTIATE_TEST_SUITE_P(Effects, StillEffects,
                         ::testing::Values(CameraFollowEffects::Effect1, CameraFollowEffects::Effect2,
                                           CameraFollowEffects::Effect3, CameraFollowEffects::Effect6,
                                           CameraFollowEffects::Effect7, CameraFollowEffects::Effect8),
                         [](const auto& info) { return ::testing::PrintToString(info.param); });

TEST(ChaseCamera, Effect5SitsBehindAndAboveTheTargetAndLooksAtIt) {
    Rig rig(CameraFollowEffects::Effect5, 30.0f);
    rig.follow->smooth = 0.0001f;  // heading follow snaps
    rig.target->GetTransform().SetEulerAngles({0, 90, 0});
    // Two seconds is well beyond the 0.8 s that a zoom from 70 to 30 takes at 50 per second.
    for (int i = 0; i < 120; ++i) rig.engine.RunFrame(kFrame);
    // A heading of 90 faces +X, so behind is 30 units towards -X, and the height is 50 plus the
    // yOffset of 8.
    const glm::vec3 expected = glm::vec3(0, 50, 0) + glm::vec3(-30.0f, 8.0f, 0.0f);
    EXPECT_NEAR(glm::distance(rig.CameraPos(), expected), 0.0f, 1e-2f);
    const glm::vec3 toTarget = glm::normalize(glm::vec3(0, 50, 0) - rig.CameraPos());
    EXPECT_NEAR(glm::dot(rig.follow->GetTransform().Forward(), toTarget), 1.0f, 1e-4f);
}

TEST(ChaseCamera, Effect4EasesTowardsThePointBehindTheTarget) {
    Rig rig(CameraFollowEffects::Effect4, 30.0f);
    rig.engine.RunFrame(kFrame);
    // The point is worked out from the current distance for both gaps, because the zoom may change
    // that distance between frames.
    const float gapBefore = glm::distance(rig.CameraPos(), glm::vec3(0, 50, -rig.follow->distance));
    rig.engine.RunFrame(kFrame);
    const float gapAfter = glm::distance(rig.CameraPos(), glm::vec3(0, 50, -rig.follow->distance));
    EXPECT_LT(gapAfter, gapBefore);
    EXPECT_GT(gapAfter, 0.5f) << "4 x frame time of the gap per frame: no snap";
}

TEST(ChaseCamera, FreezesInPlaceAfterACrashWhileThePlaneFalls) {
    test::FlightFixture f(scenes::TestGroundAir);
    ASSERT_TRUE(f.plane);
    // Longer than the 0.9 s of a zoom from 70 to 25, so the camera should have settled before the
    // crash.
    f.Seconds(1.5f);
    auto* follow = sk::GameObject::Find("Main Camera")->GetComponent<CameraFollow>();
    const glm::vec3 before = follow->GetTransform().Position();
    const float planeHeightBefore = f.plane->GetTransform().Position().y;
    GameManager::_flightState = FlightState::dead;
    f.Seconds(1.0f);
    EXPECT_EQ(follow->GetTransform().Position(), before);
    // The plane must keep falling; otherwise a stopped world would also explain the still camera.
    EXPECT_LT(f.plane->GetTransform().Position().y, planeHeightBefore - 1.0f);
}

TEST(ChaseCamera, TheOpeningZoomEndsAtThePlanesOwnDistance) {
    test::FlightFixture f(scenes::TestGroundAir, 4);
    ASSERT_TRUE(f.plane);
    f.Seconds(2.0f);
    auto* follow = sk::GameObject::Find("Main Camera")->GetComponent<CameraFollow>();
    EXPECT_TRUE(follow->ZoomFinished());
    // Compared exactly, since the zoom ends by snapping to the start distance.
    EXPECT_EQ(follow->distance, f.Manager()._currentFlight->cameraDistance);
    EXPECT_EQ(follow->yOffset, f.Manager()._currentFlight->Yoffset);
}

TEST(FinishCamera, PlacesItselfInFrontOfTheNoseAtARandomSidewaysOffset) {
    sk::Engine engine;
    // A fixed seed makes the 300 draws the same in each run, so the count of distinct offsets at
    // the end cannot vary by chance.
    sk::Random::Seed(99);
    sk::GameObject* plane = sk::GameObject::Create("plane");
    plane->GetTransform().SetPosition({10, 40, 10});
    plane->GetTransform().SetEulerAngles({0, 30, 0});
    std::set<int> offsets;
    for (int i = 0; i < 300; ++i) {
        sk::GameObject* cam;
        FinishCamera* finish;
        {
            sk::Engine::BuildScope build;
            // Made as a child of the plane, so the check for a null parent below proves that the
            // camera detached itself.
            cam = sk::GameObject::Create("finish", &plane->GetTransform());
            finish = cam->AddComponent<FinishCamera>();
            finish->target = plane;
            finish->distance = 50.0f;
        }
        engine.RunFrame(kFrame);
        const float x = finish->SidewaysOffset();
        EXPECT_EQ(x, std::floor(x));
        EXPECT_GE(x, -15.0f);
        EXPECT_LE(x, 14.0f) << "the upper bound 15 is excluded";
        offsets.insert(static_cast<int>(x));
        EXPECT_EQ(cam->GetTransform().Parent(), nullptr) << "detached, keeping its world position";
        const glm::vec3 rel = cam->GetTransform().Position() - plane->GetTransform().Position();
        EXPECT_NEAR(rel.y, 0.0f, 1e-3f);
        // The offset lies at right angles to the 50 units ahead: with -15 the length is the root
        // of 2500 + 225, about 52.2.
        EXPECT_NEAR(glm::length(rel), std::sqrt(2500.0f + x * x), 1e-2f);
        // Projecting on the nose direction drops the sideways part and leaves the distance ahead.
        EXPECT_NEAR(glm::dot(plane->GetTransform().Forward(), rel), 50.0f, 1e-2f) << "ahead of the nose";
        // Takes effect in the next pass's frame, so old cameras do not pile up.
        sk::Destroy(cam);
    }
    // The set drops repeats; -15 to 14 holds 30 whole numbers.
    EXPECT_EQ(offsets.size(), 30u) << "every offset from -15 to 14 occurs, independently each time";
}

}  // namespace
