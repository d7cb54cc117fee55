// The shared sound player: one per run of the program, kept across scene changes. Music plays on the
// first source, effects and voices on the second; a new clip on a source replaces what it was playing.
// The plane's engine and the wind past it play on the plane's own sources but take their clips from here.
#pragma once
#include "platform/audio/Audio.h"
#include "platform/core/GameObject.h"

class SoundsManager : public sk::Component {
public:
    sk::AudioClipPtr menuSound;
    sk::AudioClipPtr playAreaSound;
    sk::AudioClipPtr waterCrash;
    sk::AudioClipPtr crash;
    sk::AudioClipPtr collectionStar;
    sk::AudioClipPtr levelComplete;
    sk::AudioClipPtr levelFail;
    sk::AudioClipPtr helpSound;
    sk::AudioClipPtr failVoice;
    sk::AudioClipPtr completeVoice;
    sk::AudioClipPtr voiceOnStart;
    sk::AudioClipPtr flightStartEngineSound;
    sk::AudioClipPtr flightEngineLoopSound;
    sk::AudioClipPtr buttonClickSound;
    sk::AudioClipPtr ringPassSound;
    sk::AudioClipPtr purchaseSuccessSound;
    sk::AudioClipPtr targetFinishSound;
    sk::AudioClipPtr flightWindLoopSound;

    // Cleared in every engine by the reset list, like the other shared values of the game.
    struct Statics {
        sk::Ref<SoundsManager> _soundManager;
    };
    static Statics statics;
    static inline sk::Ref<SoundsManager>& _soundManager = statics._soundManager;

    sk::AudioSource* audioSource = nullptr;
    sk::AudioSource* audioSource2 = nullptr;

    void OnEnable() override;
    void Start() override;

    void PlaySound(const sk::AudioClipPtr& clip);
    void StopSound(const sk::AudioClipPtr& clip);
    void PlaySound2(const sk::AudioClipPtr& clip);

    // The player's template, for the menu components that create it on demand.
    static const sk::Template& PlayerTemplate();
    // Creates the player from its template when none exists yet; returns the shared player (null while
    // a scene is being built: the new player registers when the build ends).
    static SoundsManager* EnsureExists();
};
inline SoundsManager::Statics SoundsManager::statics;
