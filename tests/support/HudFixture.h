// The flying scene with its display, past the briefing, the plane held still so that tests write the
// height and speed the display reads; helpers to find the display's parts, click them and read what the UI
// pass drew.
#pragma once
#include <gtest/gtest.h>

#include <vector>

#include "hud/UIManager.h"
#include "missions/GameManager.h"
#include "platform/core/Engine.h"
#include "platform/gui/RectTransform.h"
#include "platform/render/Draw2D.h"
#include "platform/render/RenderModule.h"
#include "platform/render/Texture.h"
#include "scenes/Scenes.h"
#include "support/TestGame.h"

namespace test {

class HudFixture : public ::testing::Test {
protected:
    HudFixture() : game(scenes::FinalScene) {
        game.Frames(1);
        session = GameManager::_manager.Get();
        hud = UIManager::_uiManager.Get();
        // Without its flight model the plane writes no height or speed over the test's values.
        if (session && session->_currentFlightGameObject) session->_currentFlightGameObject->SetActive(false);
        // The run's briefing freezes the world 0.8 s after the start; its OK lets the display's time run.
        game.Seconds(1.0f);
        if (session) session->InfoOk();
        game.Frames(1);
    }

    // One frame; what the UI passes drew in it.
    const std::vector<sk::Draw2DCommand>& Frame() {
        game.Frames(1);
        return sk::Engine::Current().GetModule<sk::RenderModule>()->Overlay().Commands();
    }
    static int CountOf(const std::vector<sk::Draw2DCommand>& commands,
                       const std::shared_ptr<sk::Texture>& t) {
        int n = 0;
        for (const auto& c : commands) n += c.quad.texture == t;
        return n;
    }
    glm::vec2 CentreOf(const std::string& name) const {
        return game.Find(name)->GetComponent<sk::ui::RectTransform>()->ScreenRect().Center();
    }
    // A mouse click at the object's centre, a frame between press and release.
    void Click(const std::string& name) {
        game.Input().PointerDown(CentreOf(name));
        game.Frames(1);
        game.Input().PointerUp();
        game.Frames(1);
    }

    TestGame game;
    GameManager* session = nullptr;
    UIManager* hud = nullptr;
};

}  // namespace test
