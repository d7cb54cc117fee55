// The loading screen's propeller: a flip-book on a UI image, each picture shown as a fresh readable copy.
#include <gtest/gtest.h>

#include <memory>
#include <set>

#include "platform/core/SceneManager.h"
#include "platform/gui/Image.h"
#include "scenes/Scenes.h"
#include "support/TestGame.h"

namespace {

TEST(LoadingScreen, ItsPropellerTurnsThroughFreshCopiesOfItsSixPictures) {
    test::TestGame game(scenes::Loading);
    sk::GameObject* propeller = game.Find("LoadingPropeller");
    ASSERT_TRUE(propeller);
    auto* image = propeller->GetComponent<sk::ui::Image>();
    std::set<std::shared_ptr<sk::ui::Sprite>> shown;  // held, so their addresses stay distinct
    for (int i = 0; i < 36 && sk::SceneManager::ActiveSceneName() == scenes::Loading; ++i) {
        game.Frames(1);
        shown.insert(image->sprite);
    }
    // 0.6 s at 0.05 s a picture: about twelve shown, every one a copy of its own.
    EXPECT_GE(shown.size(), 10u);
}

}  // namespace
