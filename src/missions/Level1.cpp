#include "missions/Level1.h"

#include <string>

#include "frontend/SoundsManager.h"
#include "missions/GameManager.h"
#include "missions/LevelHud.h"
#include "missions/LevelRadar.h"

void Level1::Start() {
    for (const auto& child : _childObjects) LevelRadar::Add(child.Get());
    // The trigger handler reads a ring's place in the chain back from its name.
    for (std::size_t k = 0; k < triggers.size(); ++k)
        if (triggers[k]) triggers[k]->SetName(std::to_string(k));
    for (std::size_t k = 1; k < triggers.size(); ++k)
        if (triggers[k]) triggers[k]->SetActive(false);
    if (GameManager* manager = GameManager::_manager.Get()) manager->_level1 = this;
    if (!triggers.empty()) LevelRadar::Add(triggers[0].Get());
    LevelHud::PopUp("level.flyThroughRings", true);
}

void Level1::SetNextRing(int number) {
    // The last entry closes the chain and is no ring, so a ring always has a next entry; a name that
    // claims otherwise reveals nothing.
    if (number < 0 || number + 1 >= static_cast<int>(triggers.size())) return;
    if (SoundsManager* sounds = SoundsManager::_soundManager.Get()) sounds->PlaySound2(sounds->ringPassSound);
    if (sk::GameObject* next = triggers[number + 1].Get()) {
        next->SetActive(true);
        LevelRadar::Add(next);
    }
}
