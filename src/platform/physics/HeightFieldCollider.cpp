/*
 * Replaces the whole grid, raising the revision before ShapeChanged so the new data can be told
 * apart.
 */
#include "platform/physics/HeightFieldCollider.h"

namespace sk {

void HeightFieldCollider::SetHeights(std::vector<float> heights, int columns, int rows, float cellSize) {
    heights_ = std::move(heights);
    columns_ = columns;
    rows_ = rows;
    cellSize_ = cellSize;
    ++revision_;
    ShapeChanged();
}

}  // namespace sk
