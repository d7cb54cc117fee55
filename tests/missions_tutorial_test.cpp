/*
 * Follows the tutorial from the frozen tour of the HUD through the throttle and climb lessons to
 * its stored completion mark, and checks that a finished tutorial gives way to the level briefing.
 * StaticVariables::tutoShown, a text holding "true" or "false", is set before the session starts
 * and selects between the two. The tour moves on by NextTutorial calls at time scale 0, while the
 * flying lessons react to pointer and axis input as game time runs.
 */
#include <gtest/gtest.h>

#include "missions/TutorialManager.h"
#include "platform/core/Time.h"
#include "platform/gui/Text.h"
#include "platform/storage/PlayerPrefs.h"
#include "state/StaticVariables.h"
#include "support/SessionRig.h"

namespace {

std::string TextOf(const test::SessionRig& rig, const std::string& name) {
    const sk::GameObject* object = rig.game.Find(name);
    return object ? object->GetComponent<sk::ui::Text>()->text : "(" + name + " not shown)";
}

// Holds the throttle handle and pushes it to the top, as the drag script does on the reference screen.
void OpenTheThrottle(test::SessionRig& rig) {
    rig.game.Input().PointerDown({1191.0f, 150.0f});
    // Frames run between press, move and release so that the game sees them as separate steps of
    // one drag.
    rig.game.Frames(2);
    rig.game.Input().PointerMove({1191.0f, 320.0f});
    rig.game.Seconds(1.0f);
    rig.game.Input().PointerUp();
    rig.game.Frames(2);
}

TEST(Tutorial, FirstPlayWalksTheHudTeachesThrottleAndClimbAndIsThenMarkedDone) {
    test::SessionRig rig([] { StaticVariables::tutoShown = "false"; });
    ASSERT_TRUE(rig.manager);
    EXPECT_EQ(TextOf(rig, "TutoText"), "雷达可以给你目标信息");
    EXPECT_TRUE(rig.Active("RadarTuto"));
    EXPECT_TRUE(rig.Active("TutoOk"));
    rig.game.Seconds(1.0f);
    EXPECT_EQ(sk::Time::TimeScale(), 0.0f) << "frozen at 0.8 s";
    EXPECT_FALSE(rig.Active("LevelInfo")) << "no briefing while the tutorial drives";

    struct Step {
        const char* marker;
        const char* text;
    };
    // The radar step is already open when the session starts, so these are the first four
    // NextTutorial calls. The fifth, after the loop, ends the tour and lets the world run.
    for (const Step step :
         {Step{"SpeedMeterTuto", "飞机速度面板显示速度"}, Step{"HeightTuto", "表示海拔高度"},
          Step{"BrakeTuto", "快速着陆"}, Step{"ObjectiveTuto", "当前任务"}}) {
        rig.manager->NextTutorial();
        rig.game.Frames(1);
        EXPECT_EQ(TextOf(rig, "TutoText"), step.text);
        EXPECT_TRUE(rig.Active(step.marker)) << step.marker;
        EXPECT_EQ(sk::Time::TimeScale(), 0.0f);
    }
    EXPECT_FALSE(rig.Active("RadarTuto"));
    rig.manager->NextTutorial();
    rig.game.Frames(1);
    EXPECT_EQ(sk::Time::TimeScale(), 1.0f);
    EXPECT_TRUE(rig.Active("Finger"));
    EXPECT_FALSE(rig.Active("TutoOk"));
    EXPECT_FALSE(rig.Active("TutoBlack"));
    EXPECT_TRUE(StaticVariables::slidercanMove);

    OpenTheThrottle(rig);
    EXPECT_FALSE(rig.Active("Finger"));
    EXPECT_TRUE(rig.Active("MobileModel"));
    EXPECT_TRUE(rig.Active("TutoText1"));

    rig.game.Seconds(4.0f);
    rig.game.Input().SetAxis("Vertical", -1.0f);
    // A negative Vertical axis makes the plane climb. The cap of 600 frames turns a plane that
    // never gets high enough into a failed assertion instead of an endless loop.
    for (int i = 0; i < 600 && !rig.Active("TutoText2"); ++i) rig.game.Frames(1);
    ASSERT_TRUE(rig.Active("TutoText2")) << "a climb above 30 units switches the lesson";
    EXPECT_GT(rig.manager->distancefromEarth, 30.0f);
    EXPECT_FALSE(rig.Active("TutoText1"));
    // 4.9 s and then 5.1 s after the climb lesson appears: the tutorial counts as done only once
    // its last text has had its 5 s. The mark then goes both into memory and into the preferences.
    rig.GameSeconds(4.9);
    EXPECT_NE(StaticVariables::tutoShown, "true");
    rig.GameSeconds(0.2);
    EXPECT_EQ(StaticVariables::tutoShown, "true");
    EXPECT_EQ(sk::PlayerPrefs::GetString("TutorialShown"), "true");
    EXPECT_FALSE(rig.Active("MobileModel"));
    EXPECT_FALSE(rig.Active("TutoText2"));
}

TEST(Tutorial, ADoneTutorialStaysAwayAndTheBriefingNamesEachLevelsMission) {
    struct Case {
        int level;
        const char* text;
    };
    for (const Case c : {Case{1, "穿过所有的圆环\n在雷达中"}, Case{2, "跟随雷达着陆\n在安全区"},
                         Case{4, "收集所有星星 \n穿过所有的圆环"}, Case{10, "搜索目标\n在雷达中"}}) {
        test::SessionRig rig([&] {
            StaticVariables::tutoShown = "true";
            StaticVariables::selectedLevel = c.level;
        });
        EXPECT_FALSE(rig.Active("TutoBG"));
        EXPECT_FALSE(rig.Active("TutoBlack"));
        rig.game.Seconds(1.0f);
        EXPECT_EQ(TextOf(rig, "LevelInfoText"), c.text) << "level " << c.level;
        // Fetched while the briefing is still up, because a lookup by name may find nothing once
        // InfoOk has hidden it.
        sk::ui::Text* text = rig.game.Find("LevelInfoText")->GetComponent<sk::ui::Text>();
        rig.manager->InfoOk();
        EXPECT_EQ(text->text, "") << "hiding the briefing clears its text";
    }
}

TEST(Tutorial, TheLandingLessonShowsTheFingerForSixSeconds) {
    test::SessionRig rig;
    rig.PastTheBriefing();
    rig.manager->_tutoManager->TutoForSecondLevel();
    rig.game.Frames(1);
    EXPECT_TRUE(rig.Active("Finger"));
    EXPECT_TRUE(rig.Active("SecondLevelTutoText"));
    // The waits end on either side of the 6 s mark, at about 5.9 s and 6.1 s.
    rig.GameSeconds(5.9);
    EXPECT_TRUE(rig.Active("SecondLevelTutoText"));
    rig.GameSeconds(0.2);
    EXPECT_FALSE(rig.Active("Finger"));
    EXPECT_FALSE(rig.Active("SecondLevelTutoText"));
}

}  // namespace
