#include <gtest/gtest.h>

#include "frontend/SoundsManager.h"
#include "platform/core/GameObject.h"
#include "scenes/Scenes.h"
#include "support/TestGame.h"

namespace {

using test::TestGame;

std::vector<std::string> Plays(const std::vector<sk::AudioEvent>& log, const std::string& source) {
    std::vector<std::string> out;
    for (const auto& e : log)
        if (e.source == source) out.push_back(e.action + ":" + e.clip);
    return out;
}

TEST(SoundPlayer, OnePlayerSurvivesSceneChanges) {
    TestGame game(scenes::First);
    game.Frames(1);
    SoundsManager* first = SoundsManager::_soundManager.Get();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(SoundsManager::EnsureExists(), first) << "asking again must not make a second player";
    game.Engine().LoadScene(scenes::First);
    game.Frames(2);
    EXPECT_EQ(SoundsManager::_soundManager.Get(), first);
    int players = 0;
    for (sk::GameObject* o : game.Engine().AllObjects()) players += o->GetComponent<SoundsManager>() != nullptr;
    EXPECT_EQ(players, 1) << "the scene's own player copy must not register or double up";
}

TEST(SoundPlayer, EffectsReplaceEachOtherWhileMusicPlaysOn) {
    TestGame game(scenes::First);
    game.Frames(1);
    SoundsManager& player = *SoundsManager::_soundManager;
    player.PlaySound(player.menuSound);
    player.PlaySound2(player.crash);
    player.PlaySound2(player.failVoice);
    EXPECT_EQ(player.audioSource2->clip, player.failVoice);
    EXPECT_TRUE(player.audioSource->IsPlaying()) << "music on the first source continues";
    EXPECT_EQ(Plays(game.AudioLog(), "MusicSource"), std::vector<std::string>{"play:menuSound"});
    EXPECT_EQ(Plays(game.AudioLog(), "EffectsSource"),
              (std::vector<std::string>{"play:crash", "play:failVoice"}));
    player.StopSound(player.menuSound);
    EXPECT_FALSE(player.audioSource->IsPlaying());
}

TEST(SoundPlayer, EveryClipIsSynthesised) {
    TestGame game(scenes::First);
    game.Frames(1);
    SoundsManager& p = *SoundsManager::_soundManager;
    for (const sk::AudioClipPtr& clip :
         {p.menuSound, p.playAreaSound, p.waterCrash, p.crash, p.collectionStar, p.levelComplete, p.levelFail,
          p.helpSound, p.failVoice, p.completeVoice, p.voiceOnStart, p.flightStartEngineSound,
          p.flightEngineLoopSound, p.buttonClickSound, p.ringPassSound, p.purchaseSuccessSound,
          p.targetFinishSound}) {
        ASSERT_TRUE(clip);
        EXPECT_GT(clip->Length(), 0.05f) << clip->Name();
    }
}

}  // namespace
