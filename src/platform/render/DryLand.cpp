/*
 * Turns the height grid into a summed table of wet cells, so that a query needs four lookups
 * whatever the rectangle's size. The constructor does all the work over the heights; afterwards
 * the object only reads its table. An empty table marks an object without a usable grid, and it
 * answers false to every query.
 */
#include "platform/render/DryLand.h"

#include <algorithm>
#include <cmath>

namespace sk {

DryLand::DryLand(const std::vector<float>& heights, int columns, int rows, float cellSize, glm::vec2 origin,
                 float waterLevel)
    : cellSize_(cellSize), origin_(origin) {
    // The negated comparison also rejects a NaN cell size. Returning here leaves the table empty.
    if (columns < 2 || rows < 2 || !(cellSize > 0.0f) ||
        heights.size() != static_cast<size_t>(columns) * static_cast<size_t>(rows))
        return;
    across_ = columns - 1;
    down_ = rows - 1;
    auto height = [&](int c, int r) {
        return heights[static_cast<size_t>(r) * static_cast<size_t>(columns) + static_cast<size_t>(c)];
    };
    const size_t width = static_cast<size_t>(across_) + 1;
    // The extra first row and column stay zero, so the sums below need no special case at the
    // grid's edge.
    wetBefore_.assign(width * (static_cast<size_t>(down_) + 1), 0);
    for (int r = 0; r < down_; ++r)
        for (int c = 0; c < across_; ++c) {
            const bool dry = height(c, r) > waterLevel && height(c + 1, r) > waterLevel &&
                             height(c, r + 1) > waterLevel && height(c + 1, r + 1) > waterLevel;
            const size_t at = (static_cast<size_t>(r) + 1) * width + static_cast<size_t>(c) + 1;
            // The blocks to the left and above overlap, so their shared part is subtracted once.
            wetBefore_[at] =
                (dry ? 0 : 1) + wetBefore_[at - 1] + wetBefore_[at - width] - wetBefore_[at - width - 1];
        }
}

bool DryLand::WhollyDry(glm::vec2 low, glm::vec2 high) const {
    if (wetBefore_.empty()) return false;
    const glm::vec2 from = (low - origin_) / cellSize_, to = (high - origin_) / cellSize_;
    if (from.x < 0.0f || from.y < 0.0f || to.x > static_cast<float>(across_) ||
        to.y > static_cast<float>(down_))
        return false;
    // The cells the rectangle touches, a cell boundary counting both sides.
    const int c0 = std::min(static_cast<int>(std::floor(from.x)), across_ - 1);
    const int r0 = std::min(static_cast<int>(std::floor(from.y)), down_ - 1);
    // The end is exclusive: to.x = 2.0 gives c1 = 3, which includes cell 2. On the far edge of a
    // 4-cell grid it is held at 4, while c0 is held at 3, so the block is never empty.
    const int c1 = std::min(static_cast<int>(std::floor(to.x)) + 1, across_);
    const int r1 = std::min(static_cast<int>(std::floor(to.y)) + 1, down_);
    const size_t width = static_cast<size_t>(across_) + 1;
    auto before = [&](int c, int r) {
        return wetBefore_[static_cast<size_t>(r) * width + static_cast<size_t>(c)];
    };
    return before(c1, r1) - before(c0, r1) - before(c1, r0) + before(c0, r0) == 0;
}

}  // namespace sk
