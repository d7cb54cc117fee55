/*
 * Sends the screen's buttons on to the host or the scene manager. onEnter stores "Agreed", the
 * value JPP::Start looks for, before it loads the first-start scene.
 */
#include "host/JPrivacyPolicy.h"

#include "host/ClientIde.h"
#include "host/ClientIdeSystem.h"
#include "platform/core/SceneManager.h"
#include "platform/storage/PlayerPrefs.h"
#include "state/SettingsKeys.h"

void JPrivacyPolicy::openGame() {
    sk::SceneManager::LoadScene(FirstStartScene);
}
void JPrivacyPolicy::showPPScene() {
    sk::SceneManager::LoadScene(SceneName);
}
void JPrivacyPolicy::showPP() {
    ClientIdeSystem::Control(ClientIde::Yscl);
}
void JPrivacyPolicy::onExit() {
    ClientIdeSystem::Control(ClientIde::Quit);
}
void JPrivacyPolicy::onEnter() {
    sk::PlayerPrefs::SetString(keys::AgreePrivacyPolicy, "Agreed");
    openGame();
}
