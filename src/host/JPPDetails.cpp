/*
 * Asks the host for the policy text and opens the view only when the reply arrives, scrolled back
 * to the top.
 */
#include "host/JPPDetails.h"

#include "host/ClientIde.h"
#include "host/ClientIdeSystem.h"
#include "platform/gui/ScrollBar.h"
#include "platform/gui/Text.h"

void JPPDetails::show() {
    sk::Ref<JPPDetails> self(this);
    ClientIdeSystem::Control(std::string(ClientIde::YsclVal),
                             ClientIdeSystem::TextReply([self](const std::string& text) {
                                 // The component may be gone by the time the host replies.
                                 if (self) self->OnText(text);
                             }));
}

void JPPDetails::hide() {
    if (View) View->SetActive(false);
}

void JPPDetails::OnText(const std::string& text) {
    // "-1" is a code, not text to display.
    if (text != NoText && contetText) contetText->text = text;
    if (View) View->SetActive(true);
    if (scrollView) scrollView->SetValue(1.0f);
}
