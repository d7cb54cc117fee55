/*
 * Drives the free-look camera and the menu camera with scripted touches and pointer moves, then
 * checks the angles and positions that result. Two small rigs build one camera each in an engine
 * with the modules it needs. Input is queued before a frame and seen when that frame runs, so
 * press, move and release are given separate frames. Turns are compared as signed differences the
 * short way round, because headings wrap at 360 degrees.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "flight/CameraTouchMovementControl.h"
#include "flight/MenuCamera.h"
#include "platform/input/ScriptedInput.h"
#include "platform/tween/CameraFade.h"
#include "support/EngineRig.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

// The free-look camera alone, pitched 30 degrees down.
struct FreeLook {
    test::EngineRig rig{{.input = true}};
    CameraTouchMovementControl* look = nullptr;
    FreeLook() {
        // Keeps the component from waking before the constructor is done.
        sk::Engine::BuildScope build;
        sk::GameObject* camera = sk::GameObject::Create("FreeLook");
        camera->GetTransform().SetEulerAngles({30.0f, 0.0f, 0.0f});
        look = camera->AddComponent<CameraTouchMovementControl>();
    }
    void Frame() { rig.engine->RunFrame(kFrame); }
    glm::vec3 Angles() const { return look->GetTransform().EulerAngles(); }
};

// Signed change of an angle in degrees, the short way round.
float Turn(float from, float to) {
    // From 359 to 1 the plain difference is -358, and the remainder by 360 gives 2.
    return std::remainder(to - from, 360.0f);
}

TEST(FreeLookCamera, AFlickTurnsAfterItsDecayAndDiesOutByAFifthEachTwentiethFrame) {
    FreeLook f;
    f.rig.input->TouchBegin(0, {640.0f, 400.0f});
    // The press gets a frame of its own, so the later move is measured from the touch point.
    f.Frame();
    EXPECT_TRUE(f.look->Dragging());
    const float before = f.Angles().y;
    f.rig.input->TouchMove(0, {740.0f, 400.0f});
    f.Frame();
    float turned = Turn(before, f.Angles().y);
    // 100 x 0.1 is 10 degrees, times 0.95 is 9.5; the resting frames then give about 9.03, 8.57
    // and 8.15.
    EXPECT_NEAR(turned, 9.5f, 1e-3f) << "100 px at 0.1 degree each, decayed once before it turns";
    for (int i = 0; i < 3; ++i) {
        const float last = f.Angles().y;
        f.Frame();  // the finger rests
        const float now = Turn(last, f.Angles().y);
        EXPECT_NEAR(now, turned * 0.95f, 1e-3f);
        // Each turn is compared with the one just before it, so an error in one frame does not
        // build up in the next.
        turned = now;
    }
    EXPECT_NEAR(f.Angles().x, 30.0f, 1e-3f) << "a sideways drag leaves the pitch";
}

TEST(FreeLookCamera, PitchStopsAtItsLimitAndBankIsAlwaysLevel) {
    FreeLook f;
    // Starts with a bank of 15 degrees so that the level check has something to remove.
    f.look->GetTransform().SetEulerAngles({20.0f, 0.0f, 15.0f});
    f.rig.input->TouchBegin(0, {640.0f, 200.0f});
    f.Frame();
    EXPECT_NEAR(std::remainder(f.Angles().z, 360.0f), 0.0f, 1e-3f);
    f.rig.input->TouchMove(0, {640.0f, 500.0f});  // up: the nose goes up by 27 degrees, past the limit
    f.Frame();
    EXPECT_NEAR(f.Angles().x, f.look->yMinLimit, 1e-3f);
    // Far enough down to reach the other limit; the ten frames let the decaying turn run its
    // course.
    f.rig.input->TouchMove(0, {640.0f, 100.0f});
    for (int i = 0; i < 10; ++i) f.Frame();
    EXPECT_NEAR(f.Angles().x, f.look->yMaxLimit, 1e-3f);
    EXPECT_NEAR(std::remainder(f.Angles().z, 360.0f), 0.0f, 1e-3f);
}

TEST(FreeLookCamera, LeavingTheBandOrASecondFingerEndsTheDrag) {
    {
        FreeLook f;
        f.rig.input->TouchBegin(0, {640.0f, 400.0f});
        f.Frame();
        // The default screen is 1280 wide, so this x lies just past its last pixel.
        f.rig.input->TouchMove(0, {1280.0f, 400.0f});  // the right edge is outside
        f.Frame();
        EXPECT_FALSE(f.look->Dragging());
    }
    {
        FreeLook f;
        f.rig.input->TouchBegin(0, {640.0f, 400.0f});
        f.Frame();
        f.rig.input->TouchBegin(1, {700.0f, 400.0f});
        f.Frame();
        EXPECT_FALSE(f.look->Dragging());
        EXPECT_TRUE(f.look->TwoFingers());
        // Read after the second finger's frame, so a turn left over from the first finger's drag
        // would show up below.
        const float heading = f.Angles().y;
        f.rig.input->TouchMove(0, {900.0f, 400.0f});
        f.Frame();
        EXPECT_NEAR(Turn(heading, f.Angles().y), 0.0f, 1e-4f) << "two fingers do not turn it";
    }
}

// The menu camera 13 units off a target at the origin, carried round by a pivot there.
struct MenuRig {
    test::EngineRig rig{{.input = true, .tween = true}};
    MenuCamera* camera = nullptr;
    sk::GameObject* target = nullptr;
    MenuRig() {
        sk::Engine::BuildScope build;
        target = sk::GameObject::Create("Target");
        sk::GameObject* pivot = sk::GameObject::Create("Pivot");
        sk::GameObject* object = sk::GameObject::Create("MenuCamera", &pivot->GetTransform());
        // Looking at the origin from here gives a pitch of about 13 degrees, between the 5 and 30
        // that the tilt cases run to.
        object->GetTransform().SetLocalPosition({0.0f, 3.0f, -13.0f});
        object->GetTransform().LookAt({0.0f, 0.0f, 0.0f});
        camera = object->AddComponent<MenuCamera>();
        camera->target = target;
        camera->_tempTransform = pivot;
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) rig.engine->RunFrame(kFrame);
    }
    // The camera's bearing round the target, degrees.
    float Bearing() const {
        const glm::vec3 p = camera->GetTransform().Position();
        // Measured from +Z towards +X. The start at z = -13 has a bearing of 180, right where
        // atan2 jumps to -180, so bearings must be compared through Turn.
        return glm::degrees(std::atan2(p.x, p.z));
    }
    // The local pitch, relative to the pivot that carries the camera.
    float Pitch() const { return camera->GetTransform().LocalEulerAngles().x; }
    float Height() const { return camera->GetTransform().Position().y; }
};

TEST(MenuCamera, FadesInAndSpinsOneDegreeASecondTheWayOfTheLastDrag) {
    MenuRig m;
    m.Frames(1);
    EXPECT_NEAR(sk::CameraFade::Alpha(), 0.5f, 0.05f) << "half dark as it starts";
    // The measurement starts after the first frames, so 60 frames are one whole second of spin.
    m.Frames(1);
    float start = m.Bearing();
    m.Frames(60);
    EXPECT_NEAR(Turn(start, m.Bearing()), -1.0f, 0.02f) << "before any drag the spin is negative";
    EXPECT_NEAR(sk::CameraFade::Alpha(), 0.0f, 0.01f);

    m.rig.input->PointerDown({600.0f, 400.0f});
    // A frame between each input event lets the camera see the press, the move and the release in
    // turn.
    m.Frames(1);
    EXPECT_TRUE(m.camera->Dragging());
    m.rig.input->PointerMove({640.0f, 400.0f});
    m.Frames(1);
    m.rig.input->PointerUp();
    m.Frames(2);
    EXPECT_FALSE(m.camera->Dragging());
    // Taken anew after the release, so the turn made by the drag itself is not counted as spin.
    start = m.Bearing();
    m.Frames(60);
    EXPECT_NEAR(Turn(start, m.Bearing()), 1.0f, 0.02f) << "after a drag to the right it spins the other way";
}

struct TiltCase {
    // The sign picks the checks as well as the drag: a positive step expects a lower pitch and
    // height than at the start.
    float step;  // pointer pixels per frame, up when positive
    float limit;
    const char* what;
};

class MenuTilt : public ::testing::TestWithParam<TiltCase> {};

TEST_P(MenuTilt, ADragTiltsTheCameraOnlyWithinItsRange) {
    const TiltCase c = GetParam();
    MenuRig m;
    m.Frames(2);
    const float startPitch = m.Pitch();
    const float startHeight = m.Height();
    // 240 frames of one pixel end at y = 640 or 160, both inside the 800 pixel height.
    glm::vec2 pointer(640.0f, 400.0f);
    m.rig.input->PointerDown(pointer);
    m.Frames(1);
    for (int i = 0; i < 240; ++i) {
        pointer.y += c.step;
        m.rig.input->PointerMove(pointer);
        m.Frames(1);
    }
    // The drag goes on after the limit is reached, so a camera that did not stop there would
    // overshoot the one degree allowed.
    EXPECT_NEAR(m.Pitch(), c.limit, 1.0f) << c.what;
    if (c.step > 0.0f) {
        EXPECT_LT(m.Pitch(), startPitch);
        EXPECT_LT(m.Height(), startHeight) << "an upward drag lowers the camera";
    } else {
        EXPECT_GT(m.Pitch(), startPitch);
        EXPECT_GT(m.Height(), startHeight);
    }
}

INSTANTIATE_TEST_SUITE_P(Drags, MenuTilt,
                         ::testing::Values(TiltCase{1.0f, 5.0f, "up: lowered to a pitch of 5"},
                                           TiltCase{-1.0f, 30.0f, "down: raised to a pitch of 30"}));

TEST(MenuCamera, SetCameraDistanceStandsBehindAndAboveTheTarget) {
    MenuRig m;
    m.target->GetTransform().SetPosition({2.0f, 1.0f, 3.0f});
    m.camera->startCameraDis = 8.0f;
    // Called directly with no frame run, so the new place must be set within the call.
    m.camera->SetCameraDistance();
    const glm::vec3 p = m.camera->GetTransform().Position();
    // The distance of 8 goes off the target's z, 3 - 8 = -5, and the camera stands 10 above it, 1
    // + 10 = 11.
    EXPECT_NEAR(glm::distance(p, glm::vec3(2.0f, 11.0f, -5.0f)), 0.0f, 1e-4f);
    const glm::vec3 toTarget = glm::normalize(glm::vec3(2.0f, 1.0f, 3.0f) - p);
    EXPECT_NEAR(glm::dot(m.camera->GetTransform().Forward(), toTarget), 1.0f, 1e-4f);
}

}  // namespace
