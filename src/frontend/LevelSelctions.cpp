/*
 * Shows which levels are open and starts the chosen one. Locks are hidden each time the page is
 * enabled, from two stored sources: the count of unlocked levels and a flag per level.
 * OnLevelSelect checks the number, records the level and its score in StaticVariables, and hands
 * over to SetLevelValues, which opens the flight scene through Loading.
 */
#include "frontend/LevelSelctions.h"

#include <cstdlib>

#include "frontend/Loading.h"
#include "frontend/SoundsManager.h"
#include "host/ClientIde.h"
#include "host/ClientIdeSystem.h"
#include "platform/core/Log.h"
#include "platform/core/SceneManager.h"
#include "platform/gui/Image.h"
#include "platform/gui/ScrollBar.h"
#include "platform/gui/Text.h"
#include "platform/storage/PlayerPrefs.h"
#include "platform/tween/Tween.h"
#include "state/SettingsKeys.h"
#include "state/StaticVariables.h"

void LevelSelctions::OnEnable() {
    if (!_instance) _instance = this;
    // Done on each enabling rather than once in Start, so levels unlocked since the last visit
    // lose their locks.
    CheckUnlockLevels();
}

void LevelSelctions::OnDisable() {
    if (_instance == this) _instance = nullptr;
}

void LevelSelctions::Start() {
    if (totalScore) totalScore->text = std::to_string(StaticVariables::totalScore);
    sk::Tween::CameraFadeAdd();
    sk::Tween::CameraFadeFrom(0.5f, 1.0f);
    StaticVariables::currentLevelScore = 0;
}

void LevelSelctions::Update() {
    if (totalScore) totalScore->text = std::to_string(StaticVariables::totalScore);
}

const sk::MethodTable& LevelSelctions::Methods() const {
    static const auto table =
        sk::MethodTable().Add("LevelVideo_CallBack", &LevelSelctions::LevelVideo_CallBack);
    return table;
}

void LevelSelctions::HideLock(int number) {
    // Levels count from 1 and buttons from 0. A stored count larger than the number of buttons
    // ends here with a warning for each surplus level instead of reading past the list.
    if (number < 1 || number > static_cast<int>(allLevels.size()) || !allLevels[number - 1]) {
        sk::log::Warn("level page: no level button {}", number);
        return;
    }
    sk::Transform& button = allLevels[number - 1]->GetTransform();
    // The button's first child is taken to be its lock, so the order of children in the scene
    // matters.
    if (button.ChildCount() > 0) button.GetChild(0)->Owner()->SetActive(false);
}

void LevelSelctions::CheckUnlockLevels() {
    StaticVariables::unlockedLevels = sk::PlayerPrefs::GetInt(keys::UnlockedLevels);
    for (int n = 1; n <= StaticVariables::unlockedLevels; ++n) HideLock(n);
    // Levels opened one at a time have their own flag and may lie beyond the unlocked count.
    for (int n = 1; n <= static_cast<int>(allLevels.size()); ++n)
        if (sk::PlayerPrefs::GetInt(keys::LevelNum(std::to_string(n))) == 1) HideLock(n);
    SetUnlockedLevel();
}

void LevelSelctions::SetUnlockedLevel() {
    const int unlocked = sk::PlayerPrefs::GetInt(keys::UnlockedLevels);
    // Sets the bar to the unlocked share of all levels; with one or two unlocked it is left where
    // it is.
    if (unlocked > 2 && myScrollviewBar)
        myScrollviewBar->SetValue(static_cast<float>(unlocked) / static_cast<float>(keys::LevelCount));
}

void LevelSelctions::OnLevelSelect(int number) {
    if (SoundsManager::_soundManager)
        SoundsManager::_soundManager->PlaySound2(SoundsManager::_soundManager->buttonClickSound);
    // The sound has already played, so a locked level still clicks but goes no further.
    if (sk::PlayerPrefs::GetInt(keys::UnlockedLevels) < number) return;
    if (number < 1 || number > static_cast<int>(levelsScores.size())) {
        sk::log::Error("level page: no level {}", number);
        return;
    }
    ClientIdeSystem::Control(ClientIde::Native, "105", true);
    StaticVariables::selectedLevel = number;
    // The score is looked up by number - 1, which the range check above keeps inside the list.
    StaticVariables::currentLevelScore = levelsScores[number - 1];
    SetLevelValues();
}

void LevelSelctions::LevelVideo_CallBack(const std::string& str) {
    sk::PlayerPrefs::SetInt(keys::LevelNum(str), 1);
    // The same text serves as key and as level number. Text that is not a number becomes 0, which
    // HideLock turns down with a warning.
    HideLock(std::atoi(str.c_str()));
}

void LevelSelctions::SetLevelValues() {
    Loading::Open("FinalScene");
}
