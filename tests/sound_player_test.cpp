/*
 * Checks the game's sound player and its sound switch inside a test game, without listening to
 * real output. A test starts the first scene and runs a frame so that the player registers itself,
 * then drives it and reads back its audio sources or the log of audio events. The switch test
 * builds its own button and follows the master volume, the shared mute flag and the icon together.
 * The player and the mute flag are static, so they are reached through their classes rather than
 * through the game object.
 */
#include <gtest/gtest.h>

#include "frontend/SoundsManager.h"
#include "platform/core/GameObject.h"
#include "scenes/Scenes.h"
#include "support/TestGame.h"

namespace {

using test::TestGame;

// Keeps the order of the log and whatever actions the source made, so comparing the whole list
// also proves that nothing else happened on it.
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
    // Counted over the engine's objects, because a second player that had failed to register would
    // not show through the static pointer.
    int players = 0;
    for (sk::GameObject* o : game.Engine().AllObjects())
        players += o->GetComponent<SoundsManager>() != nullptr;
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
    // One entry means the music was not restarted by the effects.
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
          p.targetFinishSound, p.flightWindLoopSound}) {
        // Fatal, since the next line follows the pointer.
        ASSERT_TRUE(clip);
        EXPECT_GT(clip->Length(), 0.05f) << clip->Name();
    }
}

}  // namespace

#include "frontend/SoundTextureChanger.h"
#include "platform/gui/UiLayer.h"
#include "platform/render/Texture.h"
#include "state/StaticVariables.h"

namespace {

TEST(SoundSwitch, StartsWithSoundOnAndTogglesTheMasterVolumeAndIcon) {
    test::TestGame game(scenes::First);
    SoundTextureChanger* toggle;
    sk::ui::Image* icon;
    {
        sk::Engine::BuildScope build;
        sk::GameObject* button = sk::ui::CreateObject("AudioEffect");
        icon = button->AddComponent<sk::ui::Image>();
        toggle = button->AddComponent<SoundTextureChanger>();
        toggle->_target = icon;
        // Two separate sprites, so comparing pointers shows which one is on the icon.
        toggle->_soundOFF = sk::ui::Sprite::Create(sk::Texture::Create(4, 4));
        toggle->_soundON = sk::ui::Sprite::Create(sk::Texture::Create(4, 4));
    }
    // Starts from silence, so the full volume found after the first frame must have been set by
    // the switch.
    sk::AudioListener::SetVolume(0.0f);
    game.Frames(1);
    EXPECT_FALSE(StaticVariables::soundOff);
    EXPECT_EQ(sk::AudioListener::Volume(), 1.0f) << "each screen with the switch starts with sound on";
    // The icon shows _soundOFF while sound is on and _soundON while it is muted.
    EXPECT_EQ(icon->sprite, toggle->_soundOFF);
    toggle->ChangeTexture();
    EXPECT_TRUE(StaticVariables::soundOff);
    EXPECT_EQ(sk::AudioListener::Volume(), 0.0f);
    EXPECT_EQ(icon->sprite, toggle->_soundON);
    toggle->ChangeTexture();
    EXPECT_EQ(sk::AudioListener::Volume(), 1.0f) << "off and on again restores full volume";
    const auto& log = game.AudioLog();
    // Guards the back() calls below, which need a log that is not empty.
    ASSERT_GE(log.size(), 2u);
    EXPECT_EQ(log.back().source, "master");
    EXPECT_EQ(log.back().volume, 1.0f);
}

}  // namespace
