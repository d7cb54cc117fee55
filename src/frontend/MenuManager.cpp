/*
 * Moves the menu between its main state and an overlay, with _pageState deciding which clicks
 * count. OnSettingsClick leaves the main state and BackButtonClick returns to it, each playing one
 * button group forward and the other in reverse. Delayed calls and tween endings reach their
 * methods by name through Methods. The coin label is read again each frame, the star label only in
 * Start.
 */
#include "frontend/MenuManager.h"

#include "frontend/SoundsManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/storage/PlayerPrefs.h"
#include "platform/tween/Tween.h"
#include "state/SettingsKeys.h"
#include "state/StaticVariables.h"

void MenuManager::OnEnable() {
    if (!_instance) _instance = this;
    // Remembered as home before any tween moves the plane; FlightComplete puts it back here.
    if (flight) flightStartpos = flight->GetTransform().Position();
    SoundsManager::EnsureExists();
}

void MenuManager::OnDisable() {
    // Only the registered instance clears the reference, so a second manager going away leaves the
    // first one registered.
    if (_instance.Get() == this) _instance = nullptr;
}

void MenuManager::Start() {
    Invoke("After", 1.0f);
    // The state is static and may still say settings from an earlier scene, which would make
    // OnSettingsClick ignore clicks.
    _pageState = States::main;
    if (scoreVal) scoreVal->text = std::to_string(StaticVariables::totalScore);
    if (starsVal) starsVal->text = std::to_string(StaticVariables::totalStars);
    if (SoundsManager* player = SoundsManager::_soundManager.Get()) player->PlaySound(player->menuSound);
    Invoke("runActionss", 1.0f);
}

void MenuManager::Update() {
    if (scoreVal) scoreVal->text = std::to_string(StaticVariables::totalScore);
}

void MenuManager::After() {
    if (_menuPage) _menuPage->CallAllAnims();
}

void MenuManager::runActionss() {
    // Written only when the key is missing, so a value already stored is kept.
    if (!sk::PlayerPrefs::HasKey(keys::PlayingForFirstTime))
        sk::PlayerPrefs::SetInt(keys::PlayingForFirstTime, 1);
}

void MenuManager::OnSettingsClick() {
    // A second click while an overlay is open would replay the groups and start another flight
    // tween.
    if (_pageState != States::main) return;
    if (_menuPage) _menuPage->ReverseAll();
    if (_settingsPage) _settingsPage->CallAllAnims();
    if (topDown) topDown->CallStart();
    _pageState = States::settings;
    // The plane moves 10 units along z in one second, for example from 5 to 15, and FlightComplete
    // then returns it to its start, so repeated visits don't add up.
    if (flight)
        sk::Tween::MoveAdd(flight->GetGameObject(), {{"z", 10},
                                                     {"time", 1.0},
                                                     {"easeType", sk::Ease::linear},
                                                     {"oncomplete", "FlightComplete"},
                                                     {"oncompletetarget", GetGameObject()}});
}

void MenuManager::BackButtonClick() {
    sk::Ref<ButtonAnims> group;
    // The open overlay's group is picked first, because the state is overwritten at the end. In
    // the main state nothing is open, so the method leaves before any animation plays.
    switch (_pageState) {
        case States::settings:
            group = _settingsPage;
            break;
        case States::packs:
            group = _packs;
            break;
        case States::store:
            group = _storePage;
            break;
        case States::main:
            return;
    }
    if (_menuPage) _menuPage->CallAllAnims();
    if (group) group->ReverseAll();
    if (topDown) topDown->Reverse();
    if (flight) flight->CallStart();
    _pageState = States::main;
}

void MenuManager::FlightComplete() {
    if (flight) flight->GetTransform().SetPosition(flightStartpos);
}

const sk::MethodTable& MenuManager::Methods() const {
    static const auto table = sk::MethodTable()
                                  .Add("After", &MenuManager::After)
                                  .Add("runActionss", &MenuManager::runActionss)
                                  .Add("FlightComplete", &MenuManager::FlightComplete)
                                  .Add("OnSettingsClick", &MenuManager::OnSettingsClick)
                                  .Add("BackButtonClick", &MenuManager::BackButtonClick);
    return table;
}
