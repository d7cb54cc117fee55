// Ground from a grid of heights, row-major (heights[row * columns + column]); point (column, row) lies at
// x = column * cellSize, z = row * cellSize in the object's local axes, so the field covers x from 0 to
// (columns - 1) * cellSize and z from 0 to (rows - 1) * cellSize. Each cell is split along the diagonal
// from (column + 1, row) to (column, row + 1), as the terrain mesh generator splits it.
#pragma once
#include <cstdint>
#include <utility>
#include <vector>

#include "platform/physics/Collider.h"

namespace sk {

class HeightFieldCollider : public Collider {
public:
    HeightFieldCollider() = default;
    HeightFieldCollider(std::vector<float> heights, int columns, int rows, float cellSize) {
        SetHeights(std::move(heights), columns, rows, cellSize);
    }

    // A grid smaller than 2 x 2 or a height count other than columns * rows is logged and leaves the
    // collider without a shape.
    void SetHeights(std::vector<float> heights, int columns, int rows, float cellSize);
    const std::vector<float>& Heights() const { return heights_; }
    int Columns() const { return columns_; }
    int Rows() const { return rows_; }
    float CellSize() const { return cellSize_; }
    uint64_t Revision() const { return revision_; }

    ColliderShape Shape() const override { return ColliderShape::HeightField; }

private:
    std::vector<float> heights_;
    int columns_ = 0;
    int rows_ = 0;
    float cellSize_ = 1.0f;
    uint64_t revision_ = 0;
};

}  // namespace sk
