// Draws coarser meshes the farther the main camera is from the object: detail where it shows, and a
// fraction of the vertices for everything farther off.
#pragma once
#include <memory>
#include <vector>

#include "platform/core/Component.h"

namespace sk {

class Mesh;

class LevelOfDetail : public Component {
public:
    struct Level {
        std::shared_ptr<Mesh> mesh;
        float from = 0.0f;  // metres from the camera to the first level's centre
    };
    std::vector<Level> levels;  // finest first, `from` rising

    void LateUpdate() override;
};

}  // namespace sk
