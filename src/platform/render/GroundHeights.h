// The highest ground over each square of a grid laid across some ground meshes. A camera standing above all
// the ground around it looks at a height field from above: every ray meets the upper side of the ground
// first (and the skirts under tile edges face out of their tiles), so no back of a ground face can show and
// the renderer skips them, which on hilly land is half of the ground's triangles. Anywhere else (under a
// hill, after a crash, where no grid says) the ground is drawn two-sided, so it never shows the sky through.
//
//   terrain->AddComponent<sk::GroundHeights>(sk::GroundHeights::Over(tileMeshes, 32.0f));
#pragma once
#include <glm/glm.hpp>

#include <optional>
#include <vector>

#include "platform/core/Component.h"
#include "platform/render/MeshData.h"

namespace sk {

struct HeightSquares {
    glm::vec2 origin{0.0f};  // world (x, z) of the corner of square (0, 0)
    float size = 1.0f;
    int columns = 0, rows = 0;
    std::vector<float> highest;  // row-major; -infinity where no ground lies
};

class GroundHeights : public Component {
public:
    explicit GroundHeights(HeightSquares squares);
    ~GroundHeights() override;

    // Squares of `size` over `meshes` (world coordinates): each holds the highest corner of every triangle
    // that reaches into it, so no point of the ground rises above its square's figure.
    static HeightSquares Over(const std::vector<const MeshData*>& meshes, float size);

    // The highest ground within `reach` of (x, z) in world units; none where no ground lies there.
    std::optional<float> HighestNear(glm::vec2 xz, float reach) const;
    // Whether `eye` stands at least `reach` above all ground within `reach` of it, by every enabled one;
    // false where none has ground there.
    static bool Above(const glm::vec3& eye, float reach);

    static const std::vector<GroundHeights*>& All();

private:
    HeightSquares squares_;
};

}  // namespace sk
