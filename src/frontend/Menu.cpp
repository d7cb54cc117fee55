/*
 * Sets up the menu's picture, music and coin label once, then keeps the sky moving through a loop
 * in which MoveBG is called again by its own finished tween.
 */
#include "frontend/Menu.h"

#include "frontend/PageHandler.h"
#include "frontend/SoundsManager.h"
#include "platform/core/Transform.h"
#include "platform/tween/Tween.h"
#include "state/StaticVariables.h"

void Menu::Awake() {
    _instance = this;
}

void Menu::OnEnable() {
    // Without a switcher in the scene there is nobody to tell, so the mark is skipped.
    if (PageHandler::_instance) PageHandler::_instance->pageType = PageHandler::pageTypeEnum::menu;
}

void Menu::Start() {
    SoundsManager* player = SoundsManager::EnsureExists();
    // Static, so it outlives this component and its scene.
    cameFromMenu = true;
    if (player) player->PlaySound(player->menuSound);
    if (scoreVal) scoreVal->text = std::to_string(StaticVariables::totalScore);
    if (aeroplane)
        sk::Tween::MoveBy(
            aeroplane.Get(),
            {{"y", 15}, {"time", 2}, {"looptype", sk::LoopType::pingPong}, {"easetype", sk::Ease::linear}});
    MoveBG();
}

void Menu::MoveBG() {
    if (!skyBG) return;
    // Each pass must restart from 0: the tween ends at finalPos, and a second one from there would
    // have no distance to cover. By default it covers 3840 units in 40 s, 96 a second.
    skyBG->GetTransform().SetLocalPosition({0.0f, 0.0f, 0.0f});
    sk::Tween::MoveTo(skyBG.Get(), {{"x", finalPos},
                                    {"time", bgLerpTime},
                                    {"islocal", true},
                                    {"easetype", sk::Ease::linear},
                                    {"oncomplete", "MoveBG"},
                                    {"oncompletetarget", GetGameObject()}});
}

const sk::MethodTable& Menu::Methods() const {
    static const auto table = sk::MethodTable().Add("MoveBG", &Menu::MoveBG);
    return table;
}
