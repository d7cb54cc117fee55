/*
 * Asks the host for a list of paths, then steps through it one per frame. The reply fills PathArr
 * and sets `loading_`; until then Update does nothing. A path that fails the check is logged and
 * still counted, so the bar reaches the end.
 */
#include "host/LoadFromFileExample.h"

#include <filesystem>

#include "host/ClientIde.h"
#include "host/ClientIdeSystem.h"
#include "platform/core/Assets.h"
#include "platform/core/Log.h"
#include "platform/core/SceneManager.h"
#include "platform/gui/Image.h"

void LoadFromFileExample::Start() {
    sk::Ref<LoadFromFileExample> self(this);
    ClientIdeSystem::Control(std::string(ClientIde::ABPath),
                             ClientIdeSystem::PathsReply([self](const std::vector<std::string>& paths) {
                                 if (!self) return;
                                 self->PathArr = paths;
                                 self->loaded_ = 0;
                                 self->loading_ = true;
                             }));
}

void LoadFromFileExample::Update() {
    if (!loading_) return;
    // With three paths the bar shows 1/3, 2/3 and 1, and the scene opens on the fourth frame; an
    // empty list opens it on the first.
    if (loaded_ < PathArr.size()) {
        const std::string& path = PathArr[loaded_];
        // Paths are the host's: only ones inside the assets folder are opened.
        const std::filesystem::path bundle = sk::assets::Path(path);
        std::error_code error;
        if (path.empty() || path.find("..") != std::string::npos || !std::filesystem::exists(bundle, error))
            sk::log::Warn("asset bundle \"{}\": not found under the assets; skipped", path.substr(0, 80));
        ++loaded_;
        if (LodingImage) LodingImage->fillAmount = float(loaded_) / float(PathArr.size());
        return;
    }
    loading_ = false;
    if (!sceneName.empty()) sk::SceneManager::LoadScene(sceneName);
}
