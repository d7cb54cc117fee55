/*
 * Drives the on-screen throttle with a scripted finger or key and reads back the published value
 * and the glow's height. SliderRig loads the flying scene, finds the slider and works out where to
 * touch; Hold and Release then run two frames each so that the game handles the input. Hold leaves
 * the finger down, and some tests rely on that to go on with a drag.
 */
#include <gtest/gtest.h>

#include "flight/Slider.h"
#include "missions/GameManager.h"
#include "platform/core/Screen.h"
#include "platform/gui/RectTransform.h"
#include "scenes/Scenes.h"
#include "state/StaticVariables.h"
#include "support/TestGame.h"

namespace {

struct SliderRig {
    test::TestGame game{scenes::FinalScene};
    Slider* slider = nullptr;
    float handleHalfHeight = 0.0f;
    float x = 0.0f;

    SliderRig() {
        game.Frames(10);  // past the slider's 0.1 s set-up
        sk::GameObject* area = game.Find("Throttle");
        slider = area ? area->GetComponent<Slider>() : nullptr;
        // A constructor cannot use ASSERT, so a missing slider stays null and each test checks it
        // before touching anything.
        if (!slider) return;
        const sk::Rect touchArea = area->GetComponent<sk::ui::RectTransform>()->ScreenRect();
        x = touchArea.x + touchArea.width * 0.5f;
        handleHalfHeight =
            game.Find("ThrottleButton")->GetComponent<sk::ui::RectTransform>()->ScreenRect().height * 0.5f;
    }
    // Holds a finger whose point half a handle lower sits at `share` of the screen height.
    void Hold(float share) {
        // Raised by half a handle, so that `share` names the height of the handle's lower edge
        // when its middle is under the finger.
        const float y = share * sk::Screen::Height() + handleHalfHeight;
        game.Input().PointerDown({x, y});
        game.Frames(2);
    }
    void Release() {
        game.Input().PointerUp();
        game.Frames(2);
    }
};

TEST(ThrottleSlider, FingerHeightSetsTheThrottleOverTheLowerThirtyPercent) {
    struct Case {
        float share;
        float throttle;
    };
    // Throttle is share / 0.3, held at 1: 0.06 gives 0.2, 0.15 gives 0.5, and 0.42 stays at 1.
    for (const Case c :
         {Case{0.0f, 0.0f}, Case{0.15f, 0.5f}, Case{0.3f, 1.0f}, Case{0.42f, 1.0f}, Case{0.06f, 0.2f}}) {
        // A new game for each case, so no finger or handle position carries over.
        SliderRig rig;
        ASSERT_TRUE(rig.slider);
        rig.Hold(c.share);
        EXPECT_NEAR(StaticVariables::sliderVal, c.throttle, 2e-3f) << "finger at " << c.share;
        rig.Release();
        EXPECT_NEAR(StaticVariables::sliderVal, c.throttle, 2e-3f)
            << "the throttle keeps its value when the finger lifts";
    }
}

TEST(ThrottleSlider, FullThrottleFillsTheGlowAndABottomFingerIsIdle) {
    SliderRig rig;
    ASSERT_TRUE(rig.slider);
    const float fullGlow = 200.0f;  // the layout's glow bar
    rig.Hold(0.35f);
    EXPECT_FLOAT_EQ(StaticVariables::sliderVal, 1.0f);
    EXPECT_NEAR(rig.slider->GlowHeight(), fullGlow, 0.01f);
    rig.Hold(0.0f);
    EXPECT_NEAR(rig.slider->GlowHeight(), 0.0f, 0.01f);
    rig.game.Frames(1);
    EXPECT_NEAR(StaticVariables::sliderVal, 0.0f, 1e-6f)
        << "published as 0; the flight model reads it as its floor";
}

TEST(ThrottleSlider, TouchesAreIgnoredUntilTheTutorialAllowsThem) {
    SliderRig rig;
    ASSERT_TRUE(rig.slider);
    // Set once the rig is built, so the scene's set-up cannot overwrite it.
    StaticVariables::slidercanMove = false;
    rig.Hold(0.3f);
    EXPECT_NEAR(StaticVariables::sliderVal, 0.0f, 1e-6f) << "the ground start's idle, unchanged";
    StaticVariables::slidercanMove = true;
    // The finger is still down from Hold. One pixel more makes this a real move and puts it just
    // past the top of the track, where the value is 1.
    rig.game.Input().PointerMove({rig.x, 0.3f * sk::Screen::Height() + rig.handleHalfHeight + 1.0f});
    rig.game.Frames(2);
    EXPECT_FLOAT_EQ(StaticVariables::sliderVal, 1.0f);
}

TEST(ThrottleSlider, ADragOutsideTheTouchAreaChangesNothing) {
    SliderRig rig;
    ASSERT_TRUE(rig.slider);
    rig.Hold(0.15f);
    const float throttle = StaticVariables::sliderVal;
    // Still the same touch, now 400 pixels to the left of the area's middle.
    rig.game.Input().PointerMove({rig.x - 400.0f, 0.3f * sk::Screen::Height()});
    rig.game.Frames(3);
    EXPECT_FLOAT_EQ(StaticVariables::sliderVal, throttle);
}

TEST(ThrottleSlider, FrozenAfterACrash) {
    SliderRig rig;
    ASSERT_TRUE(rig.slider);
    rig.Hold(0.1f);
    // Lifting first makes the later Hold a new press, not the rest of an old drag.
    rig.Release();
    const float throttle = StaticVariables::sliderVal;
    // The state is set directly; no crash is flown.
    GameManager::_flightState = FlightState::dead;
    rig.Hold(0.3f);
    EXPECT_FLOAT_EQ(StaticVariables::sliderVal, throttle);
}

TEST(ThrottleSlider, ThrottleKeysMoveTheSameTrack) {
    SliderRig rig;
    ASSERT_TRUE(rig.slider);
    rig.game.Input().KeyDown(sk::Key::PageUp);
    rig.game.Seconds(1.0f);
    rig.game.Input().KeyUp(sk::Key::PageUp);
    rig.game.Frames(2);
    // One second from idle at half the range per second gives 0.5. A frame adds 0.5 / 60, about
    // 0.008, so the tolerance covers some three frames.
    EXPECT_NEAR(StaticVariables::sliderVal, 0.5f, 0.03f) << "half the range per second";
    // Half of the 200 high glow bar; 6 is the same 0.03 tolerance times 200.
    EXPECT_NEAR(rig.slider->GlowHeight(), 100.0f, 6.0f);
}

}  // namespace
