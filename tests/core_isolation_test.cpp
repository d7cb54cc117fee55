// Two runs in one process never see each other's state: each engine owns its screen, store binding, host,
// registries, UI pass and input, and making one clears the game's statics.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/Runtime.h"
#include "flight/FlightsWingsController.h"
#include "missions/GameManager.h"
#include "platform/core/Engine.h"
#include "platform/core/Screen.h"
#include "platform/gui/Canvas.h"
#include "platform/gui/Gui.h"
#include "platform/gui/UiLayer.h"
#include "platform/hostbridge/HostBridge.h"
#include "platform/hostbridge/RecordingHost.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleEffect.h"
#include "platform/storage/PlayerPrefs.h"
#include "state/StaticVariables.h"
#include "support/EngineRig.h"

namespace {

// Makes a runtime with a recording host. On failure it logs the error as a test failure and
// returns null, so callers must assert the pointer before using it.
std::unique_ptr<app::Runtime> NewRuntime() {
    app::RuntimeSettings settings;
    settings.recordHost = true;
    auto runtime = app::Runtime::Create(settings);
    if (!runtime) {
        ADD_FAILURE() << runtime.Error();
        return nullptr;
    }
    // Moves the pointer out of the result, so the caller owns the runtime and ends its life.
    return std::move(*runtime);
}

// One of each registered kind of component.
void PopulateRegistries() {
    // The hooks wait for the end of the function, when the whole object has been put together.
    sk::Engine::BuildScope build;
    sk::GameObject* o = sk::GameObject::Create("everything");
    o->AddComponent<sk::Camera>();
    o->AddComponent<sk::Light>();
    o->AddComponent<sk::MeshRenderer>();
    o->AddComponent<sk::ParticleEffect>();
    sk::ui::CreateObject("canvas")->AddComponent<sk::ui::Canvas>();
}

// Reads the registries of whichever engine is current, so it must be called after the new one is
// made.
void ExpectRegistriesEmpty() {
    EXPECT_TRUE(sk::Camera::All().empty());
    EXPECT_TRUE(sk::Light::All().empty());
    EXPECT_TRUE(sk::MeshRenderer::All().empty());
    EXPECT_TRUE(sk::ParticleEffect::All().empty());
    EXPECT_TRUE(sk::ui::Canvas::All().empty());
}

TEST(Isolation, ASecondRuntimeStartsFreshAfterTheFirstChangedEverything) {
    // Declared outside the block so that it outlives the first runtime, which is left pointing at
    // it.
    sk::RecordingHost borrowed;
    {
        auto first = NewRuntime();
        ASSERT_TRUE(first);
        // The values set from here on differ from the defaults checked below, so a leftover would
        // be seen.
        sk::Screen::SetSize(640, 480);
        sk::Screen::SetFullScreen(true);
        sk::PlayerPrefs::SetInt("coins", 500);
        // Recorded by the first runtime's host before it is swapped; the second's record must
        // start without it.
        sk::HostBridge::Current()->Send("onReady", "");
        sk::HostBridge::Set(&borrowed);
        PopulateRegistries();
        sk::Input::State().keysHeld.insert(sk::Key::Up);
        StaticVariables::selectedFlight = 4;
        StaticVariables::unlockedFlights = "1,2";
        StaticVariables::buyCosts.emplace(10);
        GameManager::_gameState = GameState::gamePlaying;
        GameManager::_flightState = FlightState::dead;
        FlightsWingsController::horizontal = 0.7f;
        // Runs a frame with the altered state, so whatever a frame itself changes is covered too.
        first->Frame();
        sk::Gui::color = glm::vec4(1, 0, 0, 1);
    }

    // The first runtime is gone by now, and what is read from here on belongs to the second.
    auto second = NewRuntime();
    ASSERT_TRUE(second);
    EXPECT_EQ(sk::Screen::Width(), 1280);
    EXPECT_EQ(sk::Screen::Height(), 800);
    EXPECT_FALSE(sk::Screen::FullScreen());
    EXPECT_FALSE(sk::PlayerPrefs::HasKey("coins"));
    // The current host must be the second runtime's own recorder and not the borrowed one set
    // earlier.
    EXPECT_EQ(sk::HostBridge::Current(), second->Recording());
    EXPECT_TRUE(second->Recording()->Commands().empty());
    ExpectRegistriesEmpty();
    EXPECT_FALSE(sk::Input::GetKey(sk::Key::Up));
    EXPECT_EQ(glm::vec4(sk::Gui::color), glm::vec4(1.0f));
    EXPECT_EQ(StaticVariables::selectedFlight, 0);
    EXPECT_EQ(StaticVariables::unlockedFlights, "");
    EXPECT_FALSE(StaticVariables::buyCosts.has_value());
    EXPECT_EQ(GameManager::_gameState, GameState::gameCompleted);
    EXPECT_EQ(GameManager::_flightState, FlightState::flying);
    EXPECT_EQ(FlightsWingsController::horizontal, 0.0f);
    EXPECT_EQ(second->FrameCount(), 0);
    // Nothing was ever sent to the borrowed host, neither as the first runtime ended nor as the
    // second began.
    EXPECT_TRUE(borrowed.Commands().empty());
}

TEST(Isolation, AnEngineMadeWhileAnotherLivesHasItsOwnRegistriesAndScreen) {
    test::EngineRig outer(test::kUiModules);
    PopulateRegistries();
    // Changed before the inner engine exists, which must still start at the default width of 1280.
    sk::Screen::SetSize(640, 480);
    // A copy of the list, kept so that it can be compared after the inner engine has come and
    // gone.
    const std::vector<sk::Camera*> outerCameras = sk::Camera::All();  // the canvas brings one of its own
    {
        test::EngineRig inner(test::kUiModules);
        ExpectRegistriesEmpty();
        EXPECT_EQ(sk::Screen::Width(), 1280);
        sk::GameObject::Create("inner")->AddComponent<sk::Camera>();
        inner.Frames(1);
        // Just the camera made here: the outer ones stay out of sight even after a frame.
        EXPECT_EQ(sk::Camera::All().size(), 1u);
    }
    // The same cameras in the same order, so the outer registry was put back and not rebuilt.
    EXPECT_EQ(sk::Camera::All(), outerCameras);
    EXPECT_EQ(sk::ui::Canvas::All().size(), 1u);
    EXPECT_EQ(sk::Screen::Width(), 640);
    // The outer engine must still be able to run a frame once the inner one has been destroyed.
    outer.Frames(1);
}

}  // namespace
