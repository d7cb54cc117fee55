#include "missions/Level3.h"

#include "missions/GameManager.h"
#include "missions/LevelHud.h"
#include "missions/LevelRadar.h"

void Level3::Start() {
    triggersLength = static_cast<int>(childObjects.size());
    for (sk::Transform* child : GetTransform().Children()) LevelRadar::Add(child->Owner());
    if (GameManager* manager = GameManager::_manager.Get()) manager->_level3 = this;
    LevelHud::PopUp("level.followRadar", true);
}

void Level3::SetDropButton(sk::GameObject* _target) {
    target = _target;
    LevelHud::Show(LevelHud::Button::Drop, true);
    // The button stays 3 s after the latest touch: an earlier touch's hide must not cut a later one short.
    CancelInvoke("After");
    Invoke("After", 3.0f);
}

void Level3::ReachedTrigger() {
    LevelHud::Show(LevelHud::Button::Drop, false);
    if (GameManager* manager = GameManager::_manager.Get()) manager->SetBox();
    // A drop counts for a zone that is still there: a second press (the drop key) after the zone was
    // used up drops boxes on nothing.
    sk::GameObject* zone = target.Get();
    if (triggersLength <= 0 || !zone) return;
    LevelRadar::Remove(zone);
    sk::Destroy(zone);
    target = nullptr;
    --triggersLength;
    if (triggersLength == 0 && GameManager::_gameState != GameState::gameFailed)
        if (GameManager* manager = GameManager::_manager.Get()) manager->OnLevelWIn();
}

void Level3::After() {
    LevelHud::Show(LevelHud::Button::Drop, false);
}

const sk::MethodTable& Level3::Methods() const {
    static const auto table = sk::MethodTable().Add("After", &Level3::After);
    return table;
}
