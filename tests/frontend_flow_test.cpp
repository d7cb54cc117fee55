/*
 * Walks the front end from the first-launch gate through the consent and loading screens to the
 * main menu, and checks the parts on the way. Most tests build a TestGame, act on scene objects or
 * call their handlers directly, run frames and look at the active scene or the widgets. What
 * passes between scenes lives outside them: the stored first-launch key, the static target name of
 * the loading screen and the global time scale, so these are set before the scene that reads them
 * is loaded. The last test launches the real program twice on one data directory.
 */
#include <gtest/gtest.h>

#include "app/Runtime.h"
#include "frontend/FirstScript.h"
#include "frontend/LoadRotater.h"
#include "frontend/Loading.h"
#include "frontend/Menu.h"
#include "host/JPP.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "platform/gui/Button.h"
#include "platform/gui/Image.h"
#include "platform/gui/Text.h"
#include "platform/gui/Toggle.h"
#include "platform/gui/UiLayer.h"
#include "scenes/Scenes.h"
#include "state/SettingsKeys.h"
#include "support/ChildProcess.h"
#include "support/TestGame.h"

namespace {

using test::TestGame;

// Runs frames until the active scene is `name`, at most `limit` of them; false if it never came.
bool RunUntilScene(TestGame& game, const std::string& name, int limit = 600) {
    // The scene is checked before each frame, so one that is already active costs no frame. The
    // check after the loop counts a change made by the last allowed frame.
    for (int i = 0; i < limit; ++i) {
        if (sk::SceneManager::ActiveSceneName() == name) return true;
        game.Frames(1);
    }
    return sk::SceneManager::ActiveSceneName() == name;
}

TEST(FrontEndFlow, TheBuildOrderPutsTheGateFirstTheEntrySecondAndTheTuningGroundsLast) {
    TestGame game;
    std::vector<std::string> names;
    for (const auto& scene : game.Engine().Scenes()) names.push_back(scene.name);
    // Must stop the test when the list is short, because the entries are read by index below.
    ASSERT_GE(names.size(), 5u);
    EXPECT_EQ(names[0], scenes::First);
    EXPECT_EQ(names[1], scenes::Entry);
    EXPECT_EQ(names[2], "Loading");
    EXPECT_EQ(names[3], "MainMenu");
    EXPECT_EQ(names[4], "FinalScene");
    EXPECT_EQ(names[names.size() - 2], "TestGround");
    EXPECT_EQ(names.back(), "TestGroundAir");
}

TEST(FrontEndFlow, TheStartButtonWorksOnlyWhileTheAgreementIsOn) {
    TestGame game(scenes::First);
    game.Frames(2);
    auto* toggle = game.Find("GateToggle")->GetComponent<sk::ui::Toggle>();
    auto* start = game.Find("GateStart")->GetComponent<sk::ui::Button>();
    EXPECT_FALSE(start->interactable) << "first launch: the toggle starts off";
    toggle->SetIsOn(true);
    // The button does not have to follow within the SetIsOn call itself, so each switch is given a
    // frame before the check.
    game.Frames(1);
    EXPECT_TRUE(start->interactable);
    toggle->SetIsOn(false);
    game.Frames(1);
    EXPECT_FALSE(start->interactable) << "switching the toggle off again disables the button again";
    EXPECT_EQ(sk::SceneManager::ActiveSceneName(), scenes::First) << "the gate stays until it is passed";
}

TEST(FrontEndFlow, PassingTheGateAndTheConsentLeadsThroughTheLoadingScreenToTheMenuAndLaterLaunchesSkipIt) {
    TestGame game(scenes::First);
    game.Frames(2);
    game.Find("GateToggle")->GetComponent<sk::ui::Toggle>()->SetIsOn(true);
    game.Frames(1);
    game.Find("Gate")->GetComponent<FirstScript>()->PlayBtn();
    // The key is already stored when PlayBtn returns, before another frame has run.
    EXPECT_EQ(game.Store().GetInt(keys::IsFirst, 0), 1);
    ASSERT_TRUE(RunUntilScene(game, scenes::Entry, 10));
    game.Frames(2);
    ASSERT_NE(game.Find("ConsentAccept"), nullptr)
        << "the consent screen comes between the gate and the menu";
    game.Find("ConsentCanvas")->GetComponent<JPP>()->onEnter();
    // JumpDelay is in seconds and the limit in frames, so it is converted at 60 a second with ten
    // frames to spare: a delay of 2 s would allow 130.
    ASSERT_TRUE(RunUntilScene(game, "Loading", int(60 * JPP::JumpDelay) + 10));
    ASSERT_TRUE(RunUntilScene(game, "MainMenu"));
    game.Frames(1);
    EXPECT_TRUE(Menu::cameFromMenu) << "the menu page has started";

    // Starts at the gate again with the key already stored, and two frames are enough for it to
    // have handed over.
    game.Restart(scenes::First);
    game.Frames(2);
    EXPECT_NE(sk::SceneManager::ActiveSceneName(), scenes::First)
        << "the gate hands over the moment it is created";
    EXPECT_EQ(game.Find("GateStart"), nullptr);
    EXPECT_TRUE(RunUntilScene(game, "MainMenu"));
}

TEST(FrontEndFlow, LoadingWithNoTargetOpensTheMenuAndReopensTheLastTargetWhenEnteredAgain) {
    TestGame game("Loading");
    EXPECT_TRUE(RunUntilScene(game, "MainMenu"));
    // The target is optional. Entering without one fills in the menu's name, and the fallback
    // keeps the comparison valid if it were still unset.
    EXPECT_EQ(Loading::levelname.value_or(""), "MainMenu");
    Loading::levelname = "TestGround";
    game.Load("Loading");
    EXPECT_TRUE(RunUntilScene(game, "TestGround"));
    game.Load("Loading");
    EXPECT_TRUE(RunUntilScene(game, "TestGround")) << "levelname is kept after use";
}

TEST(FrontEndFlow, LoadingRunsItsCountdownEvenWhenEnteredWhileTheGameIsPaused) {
    TestGame game;
    // The pause is set before the scene loads, so the countdown must get going from a time scale
    // of 0. The scale has to be 1 afterwards, or the menu would open frozen.
    sk::Time::SetTimeScale(0.0f);
    game.Load("Loading");
    EXPECT_TRUE(RunUntilScene(game, "MainMenu"));
    EXPECT_EQ(sk::Time::TimeScale(), 1.0f);
}

// The seconds of game time the loading screen stays at a given frame rate.
double LoadingSeconds(float framesPerSecond) {
    // Builds its own runtime because the frame length is a setting given at creation. A runtime
    // that cannot be created yields -1, which no caller's expected time comes near.
    test::TempDir dir;
    app::RuntimeSettings settings;
    settings.dataDir = dir.Path();
    settings.recordHost = true;
    settings.frameSeconds = 1.0f / framesPerSecond;
    auto runtime = app::Runtime::Create(settings);
    if (!runtime) return -1.0;
    (*runtime)->Engine().LoadSceneNow("Loading");
    const double start = sk::Time::GameTime();
    // The cap keeps a loading screen that never ends from hanging the test. At 144 fps it still
    // allows about 69 s.
    for (int frame = 0; frame < 10000 && sk::SceneManager::ActiveSceneName() == "Loading"; ++frame)
        (*runtime)->Frame();
    return sk::Time::GameTime() - start;
}

TEST(FrontEndFlow, TheLoadingScreenTakesTheSameTimeAtAnyFrameRate) {
    const double at60 = LoadingSeconds(60.0f);
    // The countdown falls from 1 to 0 at kFallPerSecond, so its length is the inverse of that
    // rate, with a little slack for changing scenes.
    EXPECT_NEAR(at60, 1.0 / Loading::kFallPerSecond, 0.15);
    for (float rate : {30.0f, 144.0f}) EXPECT_NEAR(LoadingSeconds(rate), at60, 0.1) << rate << " fps";
}

TEST(FrontEndFlow, TheLoadingBarFillsAsTheCountdownFalls) {
    TestGame game("Loading");
    auto* fill = game.Find("LoadingBarFill")->GetComponent<sk::ui::Image>();
    game.Frames(1);
    EXPECT_LT(fill->fillAmount, 0.1f);
    // Half full after about 0.75 s fits a whole countdown of about 1.5 s.
    game.Seconds(0.75f);
    EXPECT_NEAR(fill->fillAmount, 0.5f, 0.1f);
}

TEST(FrontEndFlow, TheDotsCycleThroughThreeFormsEveryHalfSecondAfterOneSecond) {
    TestGame game;
    sk::ui::Text* text = nullptr;
    loadRotater* icon = nullptr;
    {
        sk::Engine::BuildScope scope;  // as a scene builds it: the fields are set before it wakes
        text = sk::ui::CreateObject("Dots")->AddComponent<sk::ui::Text>();
        icon = sk::GameObject::Create("Icon")->AddComponent<loadRotater>();
        icon->loadingTxt = text;
    }
    // The text changes at 1.0, 1.5, 2.0 and 2.5 s. Each time here lies 0.1 s to one side of a
    // change, so a frame of rounding cannot alter the result. The fourth case shows the cycle
    // going back to one dot.
    const struct {
        float at;
        const char* shown;
    } cases[] = {{0.9f, "Loading."},
                 {1.1f, "Loading.."},
                 {1.6f, "Loading..."},
                 {2.1f, "Loading."},
                 {2.6f, "Loading.."}};
    float now = 0.0f;
    for (const auto& c : cases) {
        // The times count from the start, so only the difference from the previous case is run:
        // 0.9 s, then 0.2 s, then 0.5 s each.
        game.Seconds(c.at - now);
        now = c.at;
        EXPECT_EQ(text->text, c.shown) << "at " << c.at << " s";
    }
    // At 2.6 s the icon has turned 3 * 60 * 2.6 = 468 degrees, which is 108 past a full turn.
    // Turning clockwise it stands at 360 - 108 = 252.
    EXPECT_NEAR(icon->GetTransform().LocalEulerAngles().z, 360.0f - std::fmod(3.0f * 60.0f * now, 360.0f),
                1.0f)
        << "three degrees a frame at 60 frames a second, clockwise";
}

TEST(FrontEndFlow, AnIconWithoutTextOrBackdropNeitherCountsNorFades) {
    TestGame game;
    auto* icon = sk::GameObject::Create("Icon")->AddComponent<loadRotater>();
    // The icon has to live through a frame with both references unset, and must not have scheduled
    // its dot counter by then.
    game.Frames(1);
    EXPECT_FALSE(icon->IsInvoking("loadingprogress"));
}

TEST(FrontEndFlow, TheNextSceneIsBuiltOnlyWhenItsBackgroundLoadHasFinished) {
    TestGame game(scenes::TestGround);
    // The call only begins the load: right after it the operation is unfinished and the old scene
    // is still active.
    auto operation = sk::SceneManager::LoadSceneAsync(scenes::MainMenu);
    EXPECT_FALSE(operation->isDone);
    EXPECT_EQ(sk::SceneManager::ActiveSceneName(), scenes::TestGround)
        << "the current scene goes on meanwhile";
    EXPECT_TRUE(RunUntilScene(game, scenes::MainMenu, 120));
    EXPECT_TRUE(operation->isDone);
    EXPECT_EQ(operation->progress, 1.0f);
}

TEST(FrontEndFlow, AFirstLaunchPassesTheGateAndTheConsentAndALaterOneOnTheSameDataSkipsThem) {
    test::TempDir dir;
    const std::string scripts = std::string(SKYLARK_SOURCE_DIR) + "/tests/scripts/";
    // The order matters, as the second script relies on what the first run saved. The runs are
    // separate processes, so only the shared data directory carries anything over.
    for (const char* script : {"first_run_road.txt", "later_run_road.txt"}) {
        const test::ChildRun run = test::RunChild({SKYLARK_BINARY, "--headless", "--data-dir", dir.Path(),
                                                   "--script", scripts + script, "--frames", "600"},
                                                  {"SDL_AUDIODRIVER=dummy"});
        // A failing run is reported by its last error line. The check for an empty list is needed
        // because back() on an empty vector is undefined.
        const std::vector<std::string> lines = test::LinesOf(run.err);
        EXPECT_EQ(run.exitCode, 0) << script << ": " << (lines.empty() ? "" : lines.back());
    }
}

}  // namespace
