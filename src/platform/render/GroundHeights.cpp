/*
 * Over reduces triangles to a coarse grid of maximum heights, and HighestNear and Above read such
 * a grid to tell whether an eye point clears the ground around it. The figures err on the high
 * side, because a triangle's top corner counts for every square its bounds overlap: an eye may be
 * refused although it is clear of the ground. Each component enters itself in the current engine's
 * registry while it lives, and Above walks that registry.
 */
#include "platform/render/GroundHeights.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/core/Engine.h"

namespace sk {
namespace {

constexpr float kNoGround = -std::numeric_limits<float>::infinity();

// The square along one axis that holds `v` (clamped to the grid as a float first, so a point far off it
// cannot overflow the cast); `last` takes a value on a square's far edge to the square before it.
int Square(float v, float from, float size, int count, bool last = false) {
    // With squares of 32 from 0, v = 64 gives at = 2: square 2 normally, but square 1 with `last`,
    // since ceil(2) - 1 = 1.
    const float at = (v - from) / size;
    return static_cast<int>(std::clamp(last ? std::ceil(at) - 1.0f : std::floor(at), 0.0f, count - 1.0f));
}

Registry<GroundHeights>& Live() {
    return Engine::Current().RegistryOf<GroundHeights>();
}

}  // namespace

GroundHeights::GroundHeights(HeightSquares squares) : squares_(std::move(squares)) {
    Live().Add(this);
}

GroundHeights::~GroundHeights() {
    Live().Remove(this);
}

const std::vector<GroundHeights*>& GroundHeights::All() {
    return Live().All();
}

HeightSquares GroundHeights::Over(const std::vector<const MeshData*>& meshes, float size) {
    HeightSquares out;
    out.size = size > 0.0f ? size : 1.0f;
    glm::vec2 lo(std::numeric_limits<float>::max()), hi(std::numeric_limits<float>::lowest());
    for (const MeshData* mesh : meshes)
        for (const glm::vec3& p : mesh->positions) {
            lo = glm::min(lo, glm::vec2(p.x, p.z));
            hi = glm::max(hi, glm::vec2(p.x, p.z));
        }
    // Without a single vertex, lo is still above hi. The result then has no squares, which
    // HighestNear answers with no ground.
    if (lo.x > hi.x || !std::isfinite(hi.x - lo.x) || !std::isfinite(hi.y - lo.y)) return out;
    out.origin = lo;
    // Rounded up so the last, partly filled square exists: 70 units at size 32 make 3 columns. A
    // side without extent still gets one.
    out.columns = std::max(static_cast<int>(std::ceil((hi.x - lo.x) / out.size)), 1);
    out.rows = std::max(static_cast<int>(std::ceil((hi.y - lo.y) / out.size)), 1);
    out.highest.assign(static_cast<size_t>(out.columns) * static_cast<size_t>(out.rows), kNoGround);
    // A triangle reaches into the squares its bounds overlap; one that only touches a square's edge does
    // not count for it (its neighbour across that edge has the same heights there).
    for (const MeshData* mesh : meshes) {
        const std::vector<glm::vec3>& p = mesh->positions;
        for (size_t i = 0; i + 2 < mesh->indices.size(); i += 3) {
            const glm::vec3 &a = p[mesh->indices[i]], &b = p[mesh->indices[i + 1]],
                            &c = p[mesh->indices[i + 2]];
            const float top = std::max({a.y, b.y, c.y});
            const int c0 = Square(std::min({a.x, b.x, c.x}), lo.x, out.size, out.columns);
            // A triangle with no extent in x that stands on an edge, say at 64 with size 32, has
            // c0 = 2 but a `last` square of 1; the max keeps it in square 2 instead of in none.
            const int c1 = std::max(Square(std::max({a.x, b.x, c.x}), lo.x, out.size, out.columns, true), c0);
            const int r0 = Square(std::min({a.z, b.z, c.z}), lo.y, out.size, out.rows);
            const int r1 = std::max(Square(std::max({a.z, b.z, c.z}), lo.y, out.size, out.rows, true), r0);
            for (int r = r0; r <= r1; ++r)
                for (int col = c0; col <= c1; ++col) {
                    float& h = out.highest[static_cast<size_t>(r) * out.columns + col];
                    h = std::max(h, top);
                }
        }
    }
    return out;
}

std::optional<float> GroundHeights::HighestNear(glm::vec2 xz, float reach) const {
    const HeightSquares& s = squares_;
    if (s.highest.empty() || !std::isfinite(xz.x) || !std::isfinite(xz.y) || !std::isfinite(reach))
        return std::nullopt;
    const glm::vec2 end = s.origin + glm::vec2(s.columns, s.rows) * s.size;
    // This has to come before Square, which clamps: a point far off the grid would otherwise be
    // given the heights of the border squares.
    if (xz.x + reach < s.origin.x || xz.y + reach < s.origin.y || xz.x - reach > end.x ||
        xz.y - reach > end.y)
        return std::nullopt;
    const int c0 = Square(xz.x - reach, s.origin.x, s.size, s.columns),
              c1 = Square(xz.x + reach, s.origin.x, s.size, s.columns);
    const int r0 = Square(xz.y - reach, s.origin.y, s.size, s.rows),
              r1 = Square(xz.y + reach, s.origin.y, s.size, s.rows);
    float top = kNoGround;
    for (int r = r0; r <= r1; ++r)
        for (int c = c0; c <= c1; ++c) top = std::max(top, s.highest[static_cast<size_t>(r) * s.columns + c]);
    // The squares in reach exist but no triangle touches them, as in a gap between meshes.
    if (top == kNoGround) return std::nullopt;
    return top;
}

bool GroundHeights::Above(const glm::vec3& eye, float reach) {
    bool any = false;
    for (const GroundHeights* g : All()) {
        // Disabled grids and those without ground in reach have no say; one grid that is not
        // cleared settles the answer.
        if (!g->IsActiveAndEnabled()) continue;
        const std::optional<float> top = g->HighestNear({eye.x, eye.z}, reach);
        if (!top) continue;
        // Equality fails too: at eye height 50 with reach 2, ground at 48 already gives false.
        if (eye.y - reach <= *top) return false;
        any = true;
    }
    return any;
}

}  // namespace sk
