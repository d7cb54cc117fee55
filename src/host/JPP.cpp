/*
 * Leads from consent to the game's first scene. Start shows the consent view, or goes straight to
 * openGame if "Agreed" is already stored; onEnter stores it and takes the same way. openGame marks
 * the run, tells the host and shows the advice, which asks for the channel settings and starts the
 * scene timer. That timer does not wait for the host's reply.
 */
#include "host/JPP.h"

#include "host/ClientIde.h"
#include "host/ClientIdeSystem.h"
#include "host/JPrivacyPolicy.h"
#include "platform/core/SceneManager.h"
#include "platform/gui/Image.h"
#include "platform/gui/Text.h"
#include "platform/storage/PlayerPrefs.h"
#include "state/SettingsKeys.h"

namespace {
void Show(sk::GameObject* object, bool active) {
    if (object) object->SetActive(active);
}
void ShowText(sk::GameObject* object, const std::string& text) {
    // Empty text leaves the object as it was, so a missing licence line stays hidden.
    if (!object || text.empty()) return;
    if (auto* label = object->GetComponent<sk::ui::Text>()) label->text = text;
    object->SetActive(true);
}
}  // namespace

const sk::MethodTable& JPP::Methods() const {
    // This name and the one given to Invoke in showHealthAdvice must stay the same.
    static const auto table = sk::MethodTable().Add("JumpGameScene", &JPP::JumpGameScene);
    return table;
}

void JPP::Start() {
    if (sk::PlayerPrefs::GetString(keys::AgreePrivacyPolicy) == "Agreed")
        openGame();
    else
        Show(ppView, true);
}

void JPP::showPP() {
    ClientIdeSystem::Control(ClientIde::Yscl);
}
void JPP::onExit() {
    ClientIdeSystem::Control(ClientIde::Quit);
}
void JPP::onEnter() {
    sk::PlayerPrefs::SetString(keys::AgreePrivacyPolicy, "Agreed");
    openGame();
}

void JPP::openGame() {
    statics.openedGame = true;
    ClientIdeSystem::Control(ClientIde::EnterGame);
    showHealthAdvice();
}

void JPP::showHealthAdvice() {
    Show(ppView, false);
    Show(AGE, false);
    Show(SCI_author, false);
    Show(SCI_number, false);
    Show(hdView, true);
    // The reply may come after this component is gone, so the callback tests the reference first.
    sk::Ref<JPP> self(this);
    ClientIdeSystem::Control(std::string(ClientIde::ChannelInfo),
                             ClientIdeSystem::ChannelReply([self](const ChannelObj& channel) {
                                 if (self) self->OnChannel(channel);
                             }));
    Invoke("JumpGameScene", JumpDelay);
}

void JPP::OnChannel(const ChannelObj& channel) {
    // Ratings count from 1 and pictures from 0: rating 2 shows AGEImgArr[1]. Rating 0, the
    // default, shows no badge.
    if (AGE && channel.AGE >= 1 && channel.AGE <= 4 && size_t(channel.AGE) <= AGEImgArr.size()) {
        if (auto* badge = AGE->GetComponent<sk::ui::Image>())
            badge->sprite = AGEImgArr[size_t(channel.AGE - 1)];
        AGE->SetActive(true);
    }
    ShowText(SCI_author, channel.SCIauthor);
    ShowText(SCI_number, channel.SCInumber);
}

void JPP::JumpGameScene() {
    sk::SceneManager::LoadScene(JPrivacyPolicy::FirstStartScene);
}
