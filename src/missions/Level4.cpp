/*
 * Counts down from the size of the star set and uses that one number for both the messages and the
 * win. Each collected star lowers it, and CheckWin accepts the ring only at 1, otherwise reminding
 * the player what is missing.
 */
#include "missions/Level4.h"

#include <string>

#include "missions/GameManager.h"
#include "missions/LevelHud.h"
#include "missions/LevelRadar.h"
#include "platform/physics/Collider.h"

void Level4::Start() {
    for (const auto& child : _childObjects) LevelRadar::Add(child.Get());
    starsCount = static_cast<int>(_stars.size());
    if (GameManager* manager = GameManager::_manager.Get()) manager->_level4 = this;
    Invoke("After", 2.0f);
    for (const auto& star : _stars) LevelRadar::Add(star.Get());
}

void Level4::ShowStillNeeded(bool stay) {
    // Leaves out the closing ring: a set of 6 entries asks for 5 stars.
    LevelHud::PopUp("level.starsNeeded", stay, std::to_string(starsCount - 1));
}

void Level4::After() {
    ShowStillNeeded(false);
}

void Level4::OnStarCollection() {
    starsCount = starsCount - 1;
    if (starsCount == 1)
        LevelHud::PopUp("level.throughRing", true);
    else
        ShowStillNeeded(false);
}

void Level4::CheckWin(sk::GameObject* _obj) {
    if (starsCount == 1) {
        if (GameManager::_gameState != GameState::gameFailed)
            if (GameManager* manager = GameManager::_manager.Get()) manager->OnLevelWIn();
        // Switches the ring's volumes off so that one pass isn't reported again.
        if (_obj)
            for (sk::Collider* volume : _obj->GetComponents<sk::Collider>()) volume->SetEnabled(false);
        return;
    }
    LevelHud::PopUp("level.collectAllStars", true);
    // After 2 s the reminder gives way to the number of stars still needed.
    Invoke("AfterpopUp", 2.0f);
}

void Level4::AfterpopUp() {
    ShowStillNeeded(false);
}

const sk::MethodTable& Level4::Methods() const {
    static const auto table =
        sk::MethodTable().Add("After", &Level4::After).Add("AfterpopUp", &Level4::AfterpopUp);
    return table;
}
