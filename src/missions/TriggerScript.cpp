/*
 * Turns contacts with tagged volumes into game events. OnTriggerEnter picks one branch by the
 * touched object's tag: pick-ups are consumed through Take and shown with EffectAtPlane, while
 * mission volumes are handed to the level script registered on GameManager. Those script pointers
 * may be null, so each is checked before use. OnTriggerStay repeats the landing check while
 * contact lasts.
 */
#include "missions/TriggerScript.h"

#include <charconv>
#include <string>

#include "frontend/SoundsManager.h"
#include "missions/GameManager.h"
#include "missions/Level1.h"
#include "missions/Level2.h"
#include "missions/Level3.h"
#include "missions/Level4.h"
#include "missions/Level5.h"
#include "missions/LevelRadar.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Collider.h"
#include "platform/storage/PlayerPrefs.h"
#include "state/SettingsKeys.h"
#include "state/StaticVariables.h"

namespace {

// Takes a pointer to member, so the clip is read only once the sounds manager is known to exist.
void PlaySound2(sk::AudioClipPtr SoundsManager::*clip) {
    if (SoundsManager* sounds = SoundsManager::_soundManager.Get()) sounds->PlaySound2(sounds->*clip);
}

}  // namespace

void TriggerScript::Take(sk::GameObject* pickup) {
    // Switching the object off makes the ActiveInHierarchy check in OnTriggerEnter reject another
    // contact with it.
    pickup->SetActive(false);
    sk::Destroy(pickup);
}

void TriggerScript::EffectAtPlane(const sk::Template& effect, sk::GameObject* anchor) {
    if (!effect) return;
    sk::GameObject* copy = sk::Instantiate(effect, GetTransform().Position());
    // Without an anchor the copy stays where it was created; with one it moves to the anchor's
    // origin and follows it.
    if (!anchor) return;
    copy->GetTransform().SetParent(&anchor->GetTransform(), true);
    copy->GetTransform().SetLocalPosition(glm::vec3(0.0f));
}

void TriggerScript::OnTriggerEnter(sk::Collider& other) {
    GameManager* manager = GameManager::_manager.Get();
    sk::GameObject* touched = other.GetGameObject();
    // A volume switched off by an earlier contact of this step (a ring that already won) reports no more.
    if (!manager || !touched->ActiveInHierarchy() || !other.Enabled()) return;
    const std::string& tag = touched->Tag();
    if (tag == "Circle") {
        LevelRadar::Remove(touched);
        const std::string& name = touched->Name();
        // The number is read from the front of the ring's name before Take gives up the object:
        // "3" gives 3, and a name that does not start with a number leaves -1.
        int number = -1;
        std::from_chars(name.data(), name.data() + name.size(), number);
        Take(touched);
        if (manager->_level1) manager->_level1->SetNextRing(number);
        EffectAtPlane(manager->ringCollectParticle, manager->ringParticlePos.Get());
    } else if (tag == "Star") {
        Take(touched);
        // The 200 points reach the coin total only through the reward of a won run, while the
        // collected-stars counter below is stored at once and survives a fail.
        manager->starsScore += 200;
        StaticVariables::totalcollectedStarsIngame += 1;
        sk::PlayerPrefs::SetInt(keys::TotalstarsCollectedInGame, StaticVariables::totalcollectedStarsIngame);
        EffectAtPlane(manager->starCollectParticle, manager->starParticlePos.Get());
        LevelRadar::Remove(touched);
        PlaySound2(&SoundsManager::collectionStar);
    } else if (tag == "LevelStar") {
        // It stays on the radar's list as a destroyed entry, which the radar skips.
        Take(touched);
        if (manager->_level4) manager->_level4->OnStarCollection();
        EffectAtPlane(manager->starCollectParticle, manager->starParticlePos.Get());
        PlaySound2(&SoundsManager::collectionStar);
    } else if (tag == "Booster") {
        Take(touched);
        // Set rather than added, so a second booster does not stack.
        StaticVariables::extraForce = 2.0f;
        if (manager->trailRendereObjs) manager->trailRendereObjs->SetActive(true);
        LevelRadar::Remove(touched);
        EffectAtPlane(manager->boostCollectParticle, manager->boostParticelPos.Get());
        PlaySound2(&SoundsManager::collectionStar);
    } else if (tag == "RocksRing") {
        if (manager->_level4) manager->_level4->CheckWin(touched);
        PlaySound2(&SoundsManager::targetFinishSound);
    } else if (tag == "Target") {
        if (manager->_level3) manager->_level3->SetDropButton(touched);
    } else if (tag == "Finish") {
        Take(touched);
        if (GameManager::_gameState != GameState::gameFailed) PlaySound2(&SoundsManager::targetFinishSound);
        manager->OnLevelWIn();
    } else if (tag == "LandIt") {
        if (manager->_level2) manager->_level2->CheckWin(touched);
    } else if (tag == "Rescue") {
        Take(touched);
        if (manager->_level5) manager->_level5->FlightReached();
    } else if (tag == "FireRescue") {
        // Entering this zone or the next only shows its drop button; the win follows from pressing
        // it.
        if (manager->_level5) manager->_level5->FireRescue();
    } else if (tag == "RescueDrop") {
        if (manager->_level5) manager->_level5->RescueDrop();
    }
}

void TriggerScript::OnTriggerStay(sk::Collider& other) {
    GameManager* manager = GameManager::_manager.Get();
    // Asking again on each stay report lets a landing that was not complete on entry still win.
    if (manager && manager->_level2 && other.Enabled() && other.GetGameObject()->CompareTag("LandIt"))
        manager->_level2->CheckWin(other.GetGameObject());
}
