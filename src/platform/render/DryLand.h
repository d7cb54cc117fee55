// Where a height field stands wholly above the water: a grid of its cells over world (x, z), each dry when
// all four of its corners are above the water (its two triangles then are too, and so is any coarser level of
// detail drawn from its points). Whether a rectangle lies wholly over dry cells is a constant-time question.
#pragma once
#include <glm/glm.hpp>

#include <vector>

namespace sk {

class DryLand {
public:
    DryLand() = default;
    // `heights`: a columns x rows grid, row-major, point (c, r) at world (x, z) = origin + (c, r) * cellSize.
    DryLand(const std::vector<float>& heights, int columns, int rows, float cellSize, glm::vec2 origin,
            float waterLevel);

    // Every point of the rectangle from `low` to `high` (world x, z) lies over a dry cell; false for any part
    // off the grid.
    bool WhollyDry(glm::vec2 low, glm::vec2 high) const;

private:
    int across_ = 0, down_ = 0;  // cells
    float cellSize_ = 1.0f;
    glm::vec2 origin_{0.0f};
    // Wet cells in the block of cells before (c, r): (across + 1) x (down + 1), row-major.
    std::vector<int> wetBefore_;
};

}  // namespace sk
