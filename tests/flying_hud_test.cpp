#include <gtest/gtest.h>

#include <set>

#include "missions/GameManager.h"
#include "platform/gui/Image.h"
#include "platform/gui/RectTransform.h"
#include "platform/gui/Text.h"
#include "scenes/Scenes.h"
#include "support/TestGame.h"

namespace {

TEST(FlyingHud, TheMissionBannerSlidesDownIntoItsPlace) {
    test::TestGame game(scenes::FinalScene);
    sk::GameObject* banner = game.Find("MissionBanner");
    ASSERT_TRUE(banner);
    game.Frames(1);
    const float waiting = banner->GetTransform().Position().y;
    game.Seconds(1.0f);
    GameManager::_manager->InfoOk();  // the briefing froze the slide; its OK lets it go on
    game.Seconds(2.0f);
    const float home = banner->GetTransform().Position().y;
    EXPECT_NEAR(waiting - home, 2.0f, 1e-3f) << "two units above its place, then home";
    EXPECT_EQ(game.Find("MissionText")->GetComponent<sk::ui::Text>()->text, "驾驶飞机穿过圆环");
}

TEST(FlyingHud, EngineFlipBooksKeepChangingTheirPictures) {
    test::TestGame game(scenes::FinalScene);
    auto* propeller = game.Find("EnginePropeller")->GetComponent<sk::ui::Image>();
    auto* lamp = game.Find("EngineLamp")->GetComponent<sk::ui::Image>();
    // Holding on to every picture shown keeps their addresses distinct.
    std::set<std::shared_ptr<sk::ui::Sprite>> propellerFrames, lampFrames;
    for (int i = 0; i < 120; ++i) {
        game.Frames(1);
        propellerFrames.insert(propeller->sprite);
        lampFrames.insert(lamp->sprite);
    }
    // Sprite mode shows the pictures themselves: no copy through the GPU in flight.
    EXPECT_EQ(propellerFrames.size(), 6u);
    EXPECT_EQ(lampFrames.size(), 2u);
}

}  // namespace
