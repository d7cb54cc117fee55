// Scene data of the shared sound player: its two sources and its eighteen clips.
#include "art/Sounds.h"
#include "frontend/SoundsManager.h"
#include "platform/core/GameObject.h"

// The template is made on the first call and kept for the life of the program, so the returned
// reference stays valid. The callback inside runs anew for each object built from it.
const sk::Template& SoundsManager::PlayerTemplate() {
    static const sk::Template templ{
        "SoundsManager", [](sk::GameObject& root) {
            // Music and effects get a child object and a source each, so the loop and volume set
            // for the tune leave the effects source alone.
            auto* music = sk::GameObject::Create("MusicSource", &root.GetTransform());
            auto* effects = sk::GameObject::Create("EffectsSource", &root.GetTransform());
            // The player sits on the root, above both sources, and reaches them through the two
            // fields filled next.
            auto* player = root.AddComponent<SoundsManager>();
            player->audioSource = music->AddComponent<sk::AudioSource>();
            player->audioSource->loop = true;  // the menu tune repeats
            player->audioSource->volume = 0.6f;
            player->audioSource2 = effects->AddComponent<sk::AudioSource>();
            // Clips are found by the string, not by the field. Renaming a field changes nothing,
            // but a changed string asks for another clip.
            auto clip = [](const char* name) { return art::Clip(name); };
            player->menuSound = clip("menuSound");
            player->playAreaSound = clip("playAreaSound");
            player->waterCrash = clip("waterCrash");
            player->crash = clip("crash");
            player->collectionStar = clip("collectionStar");
            player->levelComplete = clip("levelComplete");
            player->levelFail = clip("levelFail");
            player->helpSound = clip("helpSound");
            player->failVoice = clip("failVoice");
            player->completeVoice = clip("completeVoice");
            player->voiceOnStart = clip("voiceOnStart");
            player->flightStartEngineSound = clip("flightStartEngineSound");
            player->flightEngineLoopSound = clip("flightEngineLoopSound");
            player->buttonClickSound = clip("buttonClickSound");
            player->ringPassSound = clip("ringPassSound");
            player->purchaseSuccessSound = clip("purchaseSuccessSound");
            player->targetFinishSound = clip("targetFinishSound");
            player->flightWindLoopSound = clip("flightWindLoopSound");
        }};
    return templ;
}
