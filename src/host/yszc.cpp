/*
 * Adds a click listener to the Button on its own object at start; without a Button it logs an
 * error and no request is sent.
 */
#include "host/yszc.h"

#include "host/ClientIde.h"
#include "host/ClientIdeSystem.h"
#include "platform/core/Log.h"
#include "platform/gui/Button.h"

void yszc::Start() {
    auto* button = GetGameObject()->GetComponent<sk::ui::Button>();
    if (!button) {
        sk::log::Error("privacy-policy button {}: no button to listen to", GetGameObject()->Name());
        return;
    }
    button->onClick.AddListener([] { ClientIdeSystem::Control(ClientIde::Yscl, ""); });
}
