/*
 * Appends flat-shaded solids to a caller's mesh and supplies small deterministic helpers for
 * hashing and shading. Boxes and beams are reduced to eight corners and then six quads; lofts
 * become bands of quads with optional end fans. Quads and fans drop collapsed faces and write the
 * rest through AddVertex and AddTriangle, giving a face its own vertices so its edges stay hard.
 * Corners must run counter-clockwise seen from outside, because normal and index order both follow
 * from them. The icosphere stands apart: it returns shared corners and faces instead of writing to
 * a mesh.
 */
#include "platform/render/MeshParts.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <utility>

namespace sk::meshgen {

namespace {

// Below this a face is a sliver whose normal would be noise (or NaN).
constexpr float kMinNormalLength = 1e-10f;

// Sums over all edges, so collinear or slightly non-planar corners do not spoil the result. The
// length is twice the enclosed area: the square (0,0,0), (1,0,0), (1,1,0), (0,1,0) gives (0, 0,
// 2), pointing to the side from which the corners run counter-clockwise.
glm::vec3 NewellNormal(const std::vector<glm::vec3>& outline) {
    glm::vec3 n(0.0f);
    for (size_t i = 0; i < outline.size(); ++i) {
        const glm::vec3& p = outline[i];
        const glm::vec3& q = outline[(i + 1) % outline.size()];
        n.x += (p.y - q.y) * (p.z + q.z);
        n.y += (p.z - q.z) * (p.x + q.x);
        n.z += (p.x - q.x) * (p.y + q.y);
    }
    return n;
}

// The multipliers are odd and each shift-xor can be undone, so distinct inputs keep distinct
// outputs. Zero maps to zero; the constant Hash adds first moves a zero argument off that point.
uint32_t Mix(uint32_t h) {
    h ^= h >> 16;
    h *= 0x7feb352du;
    h ^= h >> 15;
    h *= 0x846ca68bu;
    h ^= h >> 16;
    return h;
}

}  // namespace

// The four arrays must grow together, since one index addresses all of them. Consecutive calls
// return consecutive indices, which the face builders rely on when they write i + 1 and i + 2.
uint32_t AddVertex(MeshData& mesh, const glm::vec3& position, const glm::vec3& normal, const glm::vec4& color,
                   const glm::vec2& uv) {
    mesh.positions.push_back(position);
    mesh.normals.push_back(normal);
    mesh.colors.push_back(color);
    mesh.uvs.push_back(uv);
    return static_cast<uint32_t>(mesh.positions.size() - 1);
}

void AddTriangle(MeshData& mesh, uint32_t a, uint32_t b, uint32_t c) {
    mesh.indices.push_back(a);
    mesh.indices.push_back(b);
    mesh.indices.push_back(c);
}

void AddFlatTriangle(MeshData& mesh, const glm::vec3& a, const glm::vec3& b, const glm::vec3& c,
                     const glm::vec4& color) {
    const glm::vec3 n = glm::cross(b - a, c - a);
    // The cross product's length is twice the triangle's area, so the limit applies to area, not
    // edge length. Returning before the first AddVertex leaves no orphan vertices behind.
    if (glm::length(n) < kMinNormalLength) return;
    const glm::vec3 unit = glm::normalize(n);
    const uint32_t i = AddVertex(mesh, a, unit, color, {0, 0});
    AddVertex(mesh, b, unit, color, {1, 0});
    AddVertex(mesh, c, unit, color, {0, 1});
    AddTriangle(mesh, i, i + 1, i + 2);
}

void AddFlatQuad(MeshData& mesh, const glm::vec3& a, const glm::vec3& b, const glm::vec3& c,
                 const glm::vec3& d, const glm::vec4& color) {
    // The diagonals' cross product is the best single normal for a quad that is only nearly planar.
    const glm::vec3 n = glm::cross(c - a, d - b);
    // n is the sum of the cross products of the halves a-b-c and a-c-d, so past this line at least
    // one half has area.
    if (glm::length(n) < kMinNormalLength) return;
    // A quad folded down to a triangle (two corners meeting) is still fine; one collapsed to a line is not.
    if (glm::length(glm::cross(b - a, c - a)) < kMinNormalLength) {
        // Here b adds no area, for example when it meets a or c, so only the half a-c-d is drawn.
        AddFlatTriangle(mesh, a, c, d, color);
        return;
    }
    if (glm::length(glm::cross(c - a, d - a)) < kMinNormalLength) {
        AddFlatTriangle(mesh, a, b, c, color);
        return;
    }
    const glm::vec3 unit = glm::normalize(n);
    const uint32_t i = AddVertex(mesh, a, unit, color, {0, 0});
    AddVertex(mesh, b, unit, color, {1, 0});
    AddVertex(mesh, c, unit, color, {1, 1});
    AddVertex(mesh, d, unit, color, {0, 1});
    AddTriangle(mesh, i, i + 1, i + 2);
    AddTriangle(mesh, i, i + 2, i + 3);
}

// The fan turns about the average of the corners, so the outline must be convex or at least fully
// visible from that point. Fewer than three corners, or no area, adds nothing.
void AddFlatFan(MeshData& mesh, const std::vector<glm::vec3>& outline, const glm::vec4& color) {
    if (outline.size() < 3) return;
    const glm::vec3 n = NewellNormal(outline);
    if (glm::length(n) < kMinNormalLength) return;
    const glm::vec3 unit = glm::normalize(n);
    glm::vec3 centre(0.0f);
    for (const glm::vec3& p : outline) centre += p;
    centre /= static_cast<float>(outline.size());
    const uint32_t c = AddVertex(mesh, centre, unit, color, {0.5f, 0.5f});
    for (const glm::vec3& p : outline) AddVertex(mesh, p, unit, color, {0.5f, 0.5f});
    const auto count = static_cast<uint32_t>(outline.size());
    // The modulo closes the fan: with four corners the last triangle is c, c + 4, c + 1.
    for (uint32_t i = 0; i < count; ++i) AddTriangle(mesh, c, c + 1 + i, c + 1 + (i + 1) % count);
}

// Corner numbers are bit patterns: bit 0 picks the far x side, bit 1 the far y side and bit 2 the
// far z side. The orders below depend on that numbering to face outward; a mirrored corner set
// would turn all six faces inward.
void AddHexahedron(MeshData& mesh, const std::array<glm::vec3, 8>& k, const glm::vec4& color) {
    AddFlatQuad(mesh, k[1], k[3], k[7], k[5], color);  // +x
    AddFlatQuad(mesh, k[0], k[4], k[6], k[2], color);  // -x
    AddFlatQuad(mesh, k[2], k[6], k[7], k[3], color);  // +y
    AddFlatQuad(mesh, k[0], k[1], k[5], k[4], color);  // -y
    AddFlatQuad(mesh, k[4], k[5], k[7], k[6], color);  // +z
    AddFlatQuad(mesh, k[0], k[2], k[3], k[1], color);  // -z
}

void AddBlock(MeshData& mesh, const glm::vec3& low, const glm::vec3& high, const glm::vec4& color) {
    std::array<glm::vec3, 8> corners;
    for (int i = 0; i < 8; ++i) {
        // Corner 5 is binary 101, so it takes high x, low y and high z. Swapping low and high on
        // one axis would mirror the box.
        corners[i] = {(i & 1) ? high.x : low.x, (i & 2) ? high.y : low.y, (i & 4) ? high.z : low.z};
    }
    AddHexahedron(mesh, corners, color);
}

void AddBeam(MeshData& mesh, const glm::vec3& from, const glm::vec3& to, float thickness,
             const glm::vec4& color) {
    const glm::vec3 axis = to - from;
    if (glm::length(axis) < kMinNormalLength) return;
    const glm::vec3 d = glm::normalize(axis);
    // A reference nearly parallel to the beam would make the cross product vanish, so steep beams
    // use the x axis instead of y.
    const glm::vec3 reference = std::abs(d.y) < 0.9f ? glm::vec3(0, 1, 0) : glm::vec3(1, 0, 0);
    // u x v = d keeps the corner arrangement right-handed, so the faces stay outward.
    const glm::vec3 u = glm::normalize(glm::cross(reference, d)) * (0.5f * thickness);
    // u already has half the thickness as its length, so the product is normalised before scaling.
    // At thickness 0.2, v would otherwise be 0.01 long instead of 0.1.
    const glm::vec3 v = glm::normalize(glm::cross(d, u)) * (0.5f * thickness);
    std::array<glm::vec3, 8> corners;
    for (int i = 0; i < 8; ++i) {
        corners[i] = ((i & 4) ? to : from) + ((i & 1) ? u : -u) + ((i & 2) ? v : -v);
    }
    AddHexahedron(mesh, corners, color);
}

// Rings need the same number of points, as the first ring's count indexes them all. Points must
// run counter-clockwise seen from the last ring's end for the sides to face outward. A ring shrunk
// to one point works: its quads become triangles.
void AddLoft(MeshData& mesh, const std::vector<std::vector<glm::vec3>>& rings,
             const std::vector<glm::vec4>& bandColors, bool capFirst, bool capLast) {
    if (rings.size() < 2) return;
    const size_t n = rings.front().size();
    for (size_t k = 0; k + 1 < rings.size(); ++k) {
        // Bands past the end of the colour list repeat its last colour: three bands with two
        // colours use 0, 1, 1.
        const glm::vec4& color =
            bandColors.empty() ? glm::vec4(1.0f) : bandColors[std::min(k, bandColors.size() - 1)];
        for (size_t i = 0; i < n; ++i) {
            const size_t j = (i + 1) % n;
            AddFlatQuad(mesh, rings[k][i], rings[k][j], rings[k + 1][j], rings[k + 1][i], color);
        }
    }
    if (capFirst) {
        // The first cap faces away from the loft, so its outline is reversed to turn the normal
        // round.
        std::vector<glm::vec3> reversed(rings.front().rbegin(), rings.front().rend());
        AddFlatFan(mesh, reversed, bandColors.empty() ? glm::vec4(1.0f) : bandColors.front());
    }
    if (capLast) AddFlatFan(mesh, rings.back(), bandColors.empty() ? glm::vec4(1.0f) : bandColors.back());
}

// Starts from the 20-faced icosahedron on the unit sphere. Each pass splits a face into four,
// giving 80 and then 320 faces; zero or fewer passes return the plain solid.
Polyhedron Icosphere(int subdivisions) {
    const float t = (1.0f + std::sqrt(5.0f)) * 0.5f;
    Polyhedron p;
    p.corners = {{-1, t, 0},  {1, t, 0},  {-1, -t, 0}, {1, -t, 0}, {0, -1, t},  {0, 1, t},
                 {0, -1, -t}, {0, 1, -t}, {t, 0, -1},  {t, 0, 1},  {-t, 0, -1}, {-t, 0, 1}};
    for (glm::vec3& c : p.corners) c = glm::normalize(c);
    p.faces = {{0, 11, 5},  {0, 5, 1},  {0, 1, 7},  {0, 7, 10}, {0, 10, 11}, {1, 5, 9}, {5, 11, 4},
               {11, 10, 2}, {10, 7, 6}, {7, 1, 8},  {3, 9, 4},  {3, 4, 2},   {3, 2, 6}, {3, 6, 8},
               {3, 8, 9},   {4, 9, 5},  {2, 4, 11}, {6, 2, 10}, {8, 6, 7},   {9, 8, 1}};
    for (int s = 0; s < subdivisions; ++s) {
        std::map<std::pair<uint32_t, uint32_t>, uint32_t> midpoints;
        auto midpoint = [&](uint32_t a, uint32_t b) {
            // Ordering the pair lets the two faces that share an edge, which walk it in opposite
            // directions, find the same midpoint. Without that the sphere would gain duplicate
            // corners along its edges.
            const auto key = std::make_pair(std::min(a, b), std::max(a, b));
            const auto found = midpoints.find(key);
            if (found != midpoints.end()) return found->second;
            p.corners.push_back(glm::normalize(p.corners[a] + p.corners[b]));
            const auto index = static_cast<uint32_t>(p.corners.size() - 1);
            midpoints.emplace(key, index);
            return index;
        };
        std::vector<std::array<uint32_t, 3>> finer;
        finer.reserve(p.faces.size() * 4);
        for (const auto& f : p.faces) {
            const uint32_t ab = midpoint(f[0], f[1]);
            const uint32_t bc = midpoint(f[1], f[2]);
            const uint32_t ca = midpoint(f[2], f[0]);
            // Three corner triangles and the middle one, all in the parent's winding, so they
            // still face outward.
            finer.push_back({f[0], ab, ca});
            finer.push_back({f[1], bc, ab});
            finer.push_back({f[2], ca, bc});
            finer.push_back({ab, bc, ca});
        }
        p.faces = std::move(finer);
    }
    return p;
}

// Chaining the rounds makes argument order count, so swapping a and b generally gives another
// value.
uint32_t Hash(uint32_t a, uint32_t b, uint32_t c) {
    uint32_t h = Mix(a + 0x9e3779b9u);
    h = Mix(h ^ (b + 0x85ebca6bu));
    h = Mix(h ^ (c + 0xc2b2ae35u));
    return h;
}

float Hash01(uint32_t a, uint32_t b, uint32_t c) {
    // The 24 bits kept fit a float exactly, so the result runs from 0 to 16777215/16777216 and
    // never rounds up to 1.
    return static_cast<float>(Hash(a, b, c) >> 8) * (1.0f / 16777216.0f);
}

// Alpha passes through unchanged; a channel of 0.8 at factor 1.5 is held at 1.
glm::vec4 Shade(const glm::vec4& color, float factor) {
    return glm::vec4(glm::clamp(glm::vec3(color) * factor, 0.0f, 1.0f), color.w);
}

}  // namespace sk::meshgen
