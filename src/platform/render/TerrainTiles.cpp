#include "platform/render/TerrainTiles.h"

#include <algorithm>
#include <array>
#include <functional>
#include <limits>

#include "platform/render/MeshGen.h"
#include "platform/render/MeshParts.h"

namespace sk::meshgen {
namespace {

struct GridView {
    const std::vector<float>& heights;
    int columns, rows;
    float cellSize;
    glm::vec2 origin;

    glm::vec3 Point(int c, int r) const {
        return {origin.x + static_cast<float>(c) * cellSize,
                heights[static_cast<size_t>(r) * static_cast<size_t>(columns) + static_cast<size_t>(c)],
                origin.y + static_cast<float>(r) * cellSize};
    }
};

uint32_t AddGridVertex(MeshData& mesh, const GridView& grid, int c, int r, float drop) {
    const glm::vec3 p = grid.Point(c, r) - glm::vec3(0.0f, drop, 0.0f);
    return AddVertex(mesh, p, GridNormal(grid.heights, grid.columns, grid.rows, grid.cellSize, c, r),
                     glm::vec4(1.0f), {p.x, p.z});
}

// A wall hanging from the edge points `edge` (grid points, in order round the tile, already the tile's
// vertices `top`), `depth` deep. It faces out of the tile: seen from a neighbour it fills the crack to that
// neighbour, and seen from inside the tile it is a back face the renderer may skip. Its top is the tile's
// own edge and its foot is shared along it: the vertex stage runs once a point.
void AddSkirt(MeshData& mesh, const GridView& grid, const std::vector<glm::ivec2>& edge,
              const std::vector<uint32_t>& top, const std::vector<float>& depths) {
    std::vector<uint32_t> foot;
    foot.reserve(edge.size());
    for (size_t i = 0; i < edge.size(); ++i)
        foot.push_back(AddGridVertex(mesh, grid, edge[i].x, edge[i].y, depths[i]));
    for (size_t i = 0; i + 1 < edge.size(); ++i) {
        AddTriangle(mesh, top[i], top[i + 1], foot[i]);
        AddTriangle(mesh, top[i + 1], foot[i + 1], foot[i]);
    }
}

// first, first + step, ... and always `last`.
std::vector<int> Points(int first, int last, int step) {
    std::vector<int> points;
    for (int i = first; i < last; i += step) points.push_back(i);
    points.push_back(last);
    return points;
}

// Under a crack, a skirt's foot lies this much lower than any level's edge.
constexpr float kSkirtMargin = 0.5f;

// How deep the skirt must hang under each of `along` (a tile side's points at its own step, grid points
// `first` to `last` of the line `height(i)` runs along) for no level from step 1 to `coarsest` to leave a
// crack under it: each foot under the lowest edge any level shows between its neighbours. Both feet of a
// segment lie under all of it, so the straight foot between them does too.
std::vector<float> SkirtDepths(const std::vector<int>& along, int coarsest,
                               const std::function<float(int)>& height) {
    const int first = along.front(), last = along.back();
    std::vector<float> lowest(static_cast<size_t>(last - first + 1), std::numeric_limits<float>::max());
    for (int step = 1; step <= coarsest; step *= 2) {
        const std::vector<int> points = Points(first, last, step);
        for (size_t k = 0; k + 1 < points.size(); ++k) {
            const float a = height(points[k]), b = height(points[k + 1]);
            for (int i = points[k]; i <= points[k + 1]; ++i) {
                const float t =
                    static_cast<float>(i - points[k]) / static_cast<float>(points[k + 1] - points[k]);
                float& low = lowest[static_cast<size_t>(i - first)];
                low = std::min(low, a + (b - a) * t);
            }
        }
    }
    std::vector<float> depths;
    depths.reserve(along.size());
    for (size_t j = 0; j < along.size(); ++j) {
        const int from = along[j == 0 ? 0 : j - 1], to = along[std::min(j + 1, along.size() - 1)];
        float low = height(along[j]);
        for (int i = from; i <= to; ++i) low = std::min(low, lowest[static_cast<size_t>(i - first)]);
        depths.push_back(height(along[j]) - low + kSkirtMargin);
    }
    return depths;
}

// `rim`: the tile's sides (first row, last column, last row, first column) that meet other ground or none.
MeshData TileMesh(const GridView& grid, int c0, int r0, int c1, int r1, const TileSettings& settings,
                  const std::array<bool, 4>& rim) {
    MeshData mesh;
    const int step = std::max(settings.step, 1);
    const std::vector<int> cs = Points(c0, c1, step), rs = Points(r0, r1, step);
    const auto width = static_cast<uint32_t>(cs.size());
    for (int r : rs)
        for (int c : cs) AddGridVertex(mesh, grid, c, r, 0.0f);
    for (uint32_t r = 0; r + 1 < rs.size(); ++r) {
        for (uint32_t c = 0; c + 1 < width; ++c) {
            // The diagonal HeightField and HeightAt use, so tiles draw the ground the plane lands on.
            const uint32_t a = r * width + c;
            const uint32_t b = a + 1;
            const uint32_t d = a + width;
            const uint32_t e = d + 1;
            AddTriangle(mesh, a, d, b);
            AddTriangle(mesh, b, d, e);
        }
    }
    if (settings.skirtDepth > 0.0f) {
        std::vector<glm::ivec2> edge;
        std::vector<uint32_t> top;
        std::vector<float> depths;
        const auto lastRow = static_cast<uint32_t>(rs.size() - 1);
        // Along a row (the tile's row `fixed` of its points) or a column, walking round the tile.
        auto side = [&](bool alongRow, uint32_t fixed, bool backwards, bool onRim) {
            edge.clear();
            top.clear();
            const std::vector<int>& along = alongRow ? cs : rs;
            for (uint32_t i = 0; i < along.size(); ++i) {
                edge.push_back(alongRow ? glm::ivec2(along[i], rs[fixed]) : glm::ivec2(cs[fixed], along[i]));
                top.push_back(alongRow ? fixed * width + i : i * width + fixed);
            }
            if (settings.coarsestStep > 0 && !onRim) {
                depths = SkirtDepths(along, settings.coarsestStep, [&](int i) {
                    return alongRow ? grid.Point(i, rs[fixed]).y : grid.Point(cs[fixed], i).y;
                });
            } else {
                depths.assign(along.size(), settings.skirtDepth);
            }
            if (backwards) {
                std::reverse(edge.begin(), edge.end());
                std::reverse(top.begin(), top.end());
                std::reverse(depths.begin(), depths.end());
            }
            AddSkirt(mesh, grid, edge, top, depths);
        };
        side(true, 0, false, rim[0]);
        side(false, width - 1, false, rim[1]);
        side(true, lastRow, true, rim[2]);
        side(false, 0, true, rim[3]);
    }
    return mesh;
}

}  // namespace

int TileCount(int points, int tileCells) {
    if (points < 2 || tileCells < 1) return 0;
    return (points - 2) / tileCells + 1;
}

std::vector<TerrainTile> TerrainTiles(const std::vector<float>& heights, int columns, int rows,
                                      float cellSize, const TileSettings& settings) {
    std::vector<TerrainTile> tiles;
    if (columns < 2 || rows < 2 ||
        heights.size() != static_cast<size_t>(columns) * static_cast<size_t>(rows) || !(cellSize > 0.0f) ||
        settings.tileCells < 1)
        return tiles;
    const GridView grid{heights, columns, rows, cellSize, settings.origin};
    const int across = TileCount(columns, settings.tileCells);
    const int down = TileCount(rows, settings.tileCells);
    for (int tr = 0; tr < down; ++tr) {
        for (int tc = 0; tc < across; ++tc) {
            const size_t index =
                static_cast<size_t>(tr) * static_cast<size_t>(across) + static_cast<size_t>(tc);
            if (index < settings.keep.size() && !settings.keep[index]) continue;
            const int c0 = tc * settings.tileCells, r0 = tr * settings.tileCells;
            const int c1 = std::min(c0 + settings.tileCells, columns - 1);
            const int r1 = std::min(r0 + settings.tileCells, rows - 1);
            // A side on the grid's border or beside a tile left out meets other ground, or none.
            auto missing = [&](int c, int r) {
                if (c < 0 || r < 0 || c >= across || r >= down) return true;
                const size_t i =
                    static_cast<size_t>(r) * static_cast<size_t>(across) + static_cast<size_t>(c);
                return i < settings.keep.size() && !settings.keep[i];
            };
            const std::array<bool, 4> rim = {missing(tc, tr - 1), missing(tc + 1, tr), missing(tc, tr + 1),
                                             missing(tc - 1, tr)};
            tiles.push_back({tc, tr, TileMesh(grid, c0, r0, c1, r1, settings, rim)});
        }
    }
    return tiles;
}

size_t SinkSubmerged(MeshData& mesh, float height) {
    std::vector<uint32_t> dry, wet;
    dry.reserve(mesh.indices.size());
    for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        const uint32_t* corner = &mesh.indices[i];
        bool under = true;
        for (int k = 0; k < 3; ++k)
            under = under && corner[k] < mesh.positions.size() && mesh.positions[corner[k]].y < height;
        std::vector<uint32_t>& into = under ? wet : dry;
        into.insert(into.end(), corner, corner + 3);
    }
    dry.insert(dry.end(), wet.begin(), wet.end());
    mesh.indices = std::move(dry);
    return wet.size() / 3;
}

}  // namespace sk::meshgen
