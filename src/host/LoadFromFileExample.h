// Loads the asset bundles the host names, one per frame, with a progress bar, then opens a scene. A bundle
// here is a folder or an archive of the game's own assets, by a path under the assets folder.
#pragma once
#include <string>
#include <vector>

#include "platform/core/GameObject.h"

namespace sk::ui {
class Image;
}

class LoadFromFileExample : public sk::Component {
public:
    std::vector<std::string> PathArr;
    std::string sceneName;
    sk::ui::Image* LodingImage = nullptr;

    void Start() override;
    void Update() override;

private:
    size_t loaded_ = 0;
    bool loading_ = false;
};
