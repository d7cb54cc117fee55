#include "frontend/EntryHandOver.h"

#include "platform/core/SceneManager.h"

void EntryHandOver::Start() {
    sk::SceneManager::LoadScene("Loading");
}
