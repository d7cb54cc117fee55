/*
 * Decides once, at start, between showing the consent screen and loading the next scene; with no
 * consent screen set, it loads.
 */
#include "frontend/EntryHandOver.h"

#include "host/JPP.h"
#include "platform/core/SceneManager.h"

void EntryHandOver::Start() {
    if (consentScreen && !JPP::OpenedGame())
        consentScreen->SetActive(true);
    else
        sk::SceneManager::LoadScene("Loading");
}
