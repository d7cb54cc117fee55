/*
 * Turns the name of a clicked element into its action. CheckGUIClick tests the name in a fixed
 * order and then opens a scene, calls a live object directly, or goes through a ClickTargets slot
 * when the action belongs to another screen. The click handlers are static, so they work without
 * an instance; Start only looks up the sound button's component, which they share through the
 * statics. Names that match no branch are ignored without a log entry.
 */
#include "ui/ClickEventManager.h"

#include <cctype>
#include <charconv>

#include "frontend/Loading.h"
#include "frontend/SoundTextureChanger.h"
#include "hud/UIManager.h"
#include "missions/GameManager.h"
#include "platform/core/Application.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "platform/storage/PlayerPrefs.h"
#include "state/SettingsKeys.h"
#include "state/StaticVariables.h"
#include "ui/ClickTargets.h"
#include "ui/GUIClickEvent.h"

namespace {

// Calls a slot if it is connected. An empty std::function would throw when called, so that case is
// logged with the click's name instead.
template <class F, class... A>
void Reach(const F& target, const std::string& name, A... args) {
    if (target)
        target(args...);
    else
        sk::log::Warn("click \"{}\": its screen is not open", name);
}

// The two characters right after "Level", a leading space or 0 allowed: "Level07" and "Level 7" are 7.
std::optional<int> LevelNumber(const std::string& name) {
    // Five letters plus two characters are the minimum, so "Level7" has no number while "Level07"
    // has.
    if (name.size() < 7) return std::nullopt;
    std::string digits = name.substr(5, 2);
    if (digits[0] == ' ') digits.erase(0, 1);
    int n = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), n);
    // Both characters must be used up: "Level1a" stops at the "a" and is rejected, not read as 1.
    if (error != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
    return n;
}

// "Board1" to "Board10": the plane's number.
std::optional<int> BoardNumber(const std::string& name) {
    // Compares whole names, so "Board10" cannot be taken for "Board1" and "Board11" gives nothing.
    for (int n = 1; n <= 10; ++n)
        if (name == "Board" + std::to_string(n)) return n;
    return std::nullopt;
}

}  // namespace

void ClickEventManager::Start() {
    sk::GameObject* audio = sk::GameObject::Find("AudioEffect");
    _sounds = audio ? audio->GetComponent<SoundTextureChanger>() : nullptr;
}

void ClickEventManager::CheckGUIClick(const std::string& clickedGUI) {
    // GUIClickEvent::CheckClick returns an empty name when a release does not complete a click.
    if (clickedGUI.empty()) return;
    // Tested first and found anywhere in the name, so a name containing "Level" never reaches the
    // branches below, even when it has no valid number.
    if (clickedGUI.find("Level") != std::string::npos) {
        if (const auto n = LevelNumber(clickedGUI))
            Reach(ClickTargets::statics.onLevelSelect, clickedGUI, *n);
        else
            sk::log::Warn("click \"{}\": no level number after \"Level\"", clickedGUI);
        return;
    }
    if (clickedGUI == "menu start") {
        Loading::Open("FlightSelection");
    } else if (clickedGUI == "Play") {
        // Saved before leaving the page, because UnlockSetter::Load sets selectedFlight from this
        // key whenever it runs.
        sk::PlayerPrefs::SetInt(keys::LastSelectedFlight, StaticVariables::selectedFlight);
        Loading::Open("LevelSelction");
    } else if (const auto board = BoardNumber(clickedGUI)) {
        Reach(ClickTargets::statics.setFlight, clickedGUI, *board);
    } else if (clickedGUI == "sound") {
        if (_sounds) _sounds->ChangeTexture();
    } else if (clickedGUI == "Accept") {
        // Blocks further clicks for a second, so a repeated tap cannot call setLevelValues again
        // while the page is being left.
        if (GUIClickEvent::_events) GUIClickEvent::_events->AfterClick();
        Reach(ClickTargets::statics.setLevelValues, clickedGUI);
    } else if (clickedGUI == "TutoOk") {
        Reach(ClickTargets::statics.nextTuto, clickedGUI);
    } else if (clickedGUI == "setting") {
        Reach(ClickTargets::statics.onSettingsClick, clickedGUI);
    } else if (clickedGUI == "landing gear") {
        if (UIManager::_uiManager) UIManager::_uiManager->ChangeLandingGearTexture();
    } else if (clickedGUI == "brake") {
        if (UIManager::_uiManager) UIManager::_uiManager->ChangeBrakeTexture();
    } else if (clickedGUI == "ExitYes") {
        sk::Application::Quit();
    } else if (clickedGUI == "ShareNow") {
        StaticVariables::shareAlreadyDone = sk::PlayerPrefs::GetString(keys::ShareAlreadyDone);
    } else if (clickedGUI == "MenuBack") {
        Reach(ClickTargets::statics.backButtonClick, clickedGUI);
    } else if (clickedGUI == "retry") {
        // Retry can be clicked while the game is paused at time scale 0; the scale is set back
        // before the reload so the scene does not start frozen.
        sk::Time::SetTimeScale(1.0f);
        sk::SceneManager::LoadScene(sk::SceneManager::ActiveSceneName());
    }
}

void ClickEventManager::Drop() {
    // Called by name, so GameManager has to list "Drop" among its callable methods.
    if (GameManager::_manager) GameManager::_manager->CallMethod("Drop");
}
