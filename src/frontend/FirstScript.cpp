/*
 * Loads the entry scene at once if the stored IsFirst is 1; otherwise PlayBtn stores that 1 and
 * loads it.
 */
#include "frontend/FirstScript.h"

#include "platform/core/SceneManager.h"
#include "platform/storage/PlayerPrefs.h"
#include "state/SettingsKeys.h"

void FirstScript::Awake() {
    if (sk::PlayerPrefs::GetInt(keys::IsFirst, 0) == 1) sk::SceneManager::LoadScene(kEntryScene);
}

void FirstScript::Update() {
    // Without a toggle the button stays disabled.
    if (button) button->interactable = toggle && toggle->IsOn();
}

void FirstScript::PlayBtn() {
    sk::SceneManager::LoadScene(kEntryScene);
    sk::PlayerPrefs::SetInt(keys::IsFirst, 1);
}
