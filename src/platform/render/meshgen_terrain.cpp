// Ground: value-noise hills pressed flat in the areas asked for, and the water sheet.
#include "platform/render/MeshGen.h"
#include "platform/render/MeshParts.h"

#include <algorithm>
#include <cmath>

namespace sk::meshgen {

namespace {

// Slope and curvature are zero at 0 and 1, so neighbouring noise cells join without a visible
// crease. Fade(0.5) is 0.5.
float Fade(float t) {
    return t * t * t * (t * (t * 6.0f - 15.0f) + 10.0f);
}

// Lattice value in [-1, 1]; the octave takes part so octaves do not echo one another.
float LatticeValue(int ix, int iz, uint32_t seed, int octave) {
    // Negative coordinates wrap to large unsigned values, which is well defined and still gives
    // each lattice point its own input. Multiplying the seed by 977 keeps the octave numbers of
    // adjacent seeds apart: seed 1 starts at 977, seed 2 at 1954.
    return 2.0f * Hash01(static_cast<uint32_t>(ix), static_cast<uint32_t>(iz),
                         seed * 977u + static_cast<uint32_t>(octave)) -
           1.0f;
}

// Blends the four lattice values round the point, first along x and then along z, so the result
// stays within their range.
float ValueNoise(float x, float z, uint32_t seed, int octave) {
    // A plain cast would round toward zero and break cells below it. For x = -0.25 the floor gives
    // cell -1 and fraction 0.75.
    const float fx = std::floor(x);
    const float fz = std::floor(z);
    const int ix = static_cast<int>(fx);
    const int iz = static_cast<int>(fz);
    const float tx = Fade(x - fx);
    const float tz = Fade(z - fz);
    const float a = LatticeValue(ix, iz, seed, octave);
    const float b = LatticeValue(ix + 1, iz, seed, octave);
    const float c = LatticeValue(ix, iz + 1, seed, octave);
    const float d = LatticeValue(ix + 1, iz + 1, seed, octave);
    return (a + (b - a) * tx) + ((c + (d - c) * tx) - (a + (b - a) * tx)) * tz;
}

// Normalised fBm, then stretched: plain fBm huddles round zero, which would leave neither real hills nor
// valleys deep enough to flood.
float Fbm(float x, float z, uint32_t seed, const TerrainSettings& s) {
    float sum = 0.0f;
    float amplitude = 1.0f;
    float total = 0.0f;
    float frequency = 1.0f;
    // At least one octave must run, or total would stay 0 and the division below would fail.
    const int octaves = std::clamp(s.octaves, 1, 12);
    for (int o = 0; o < octaves; ++o) {
        // A per-octave shift keeps the lattice corners of all octaves from lining up at the origin.
        const float shift = 17.31f * static_cast<float>(o);
        sum += amplitude * ValueNoise(x * frequency + shift, z * frequency - shift, seed, o);
        total += amplitude;
        // Capping roughness at 1 stops finer octaves from outweighing coarser ones. With 0.5 and
        // three octaves, total is 1 + 0.5 + 0.25 = 1.75.
        amplitude *= std::clamp(s.roughness, 0.0f, 1.0f);
        frequency *= 2.0f;
    }
    // Dividing by the summed amplitudes brings n back into [-1, 1] whatever the octave count.
    const float n = sum / total;
    // Dividing by tanh(2) keeps the ends at -1 and 1 while middle values move outward: 0.3 becomes
    // about 0.56.
    return std::tanh(2.0f * n) / std::tanh(2.0f);
}

// How far (x, z) lies outside the area's rectangle; 0 inside it.
float DistanceOutside(const FlatArea& area, float x, float z) {
    // Turns the point into the area's own axes, where the test is a plain box check. With yaw 90
    // and half size (4, 1), a point 3 units toward -z from the centre gets lx = 3, lz = 0 and
    // counts as inside. The y of centre and halfSize stands for world z.
    const float yaw = glm::radians(-area.yawDegrees);
    const float px = x - area.centre.x;
    const float pz = z - area.centre.y;
    const float lx = px * std::cos(yaw) + pz * std::sin(yaw);
    const float lz = -px * std::sin(yaw) + pz * std::cos(yaw);
    // Each axis counts only its excess, so beside an edge the distance is straight out, while past
    // a corner excesses of 3 and 4 give 5. The blend margin therefore has rounded corners.
    const float ox = std::max(std::abs(lx) - area.halfSize.x, 0.0f);
    const float oz = std::max(std::abs(lz) - area.halfSize.y, 0.0f);
    return std::sqrt(ox * ox + oz * oz);
}

float Flatten(float natural, const FlatArea& area, float x, float z) {
    const float d = DistanceOutside(area, x, z);
    if (d <= 0.0f) return area.height;
    // Testing blend first also keeps a zero out of the division below.
    if (area.blend <= 0.0f || d >= area.blend) return natural;
    const float t = d / area.blend;
    // Smoothstep weight, level at both ends so the slope meets the flat area and the natural
    // ground without a kink. With area height 2, natural height 10, blend 8 and d = 2, w is about
    // 0.156 and the result 3.25.
    const float w = t * t * (3.0f - 2.0f * t);
    return area.height + (natural - area.height) * w;
}

// Two points each way make the smallest cell, and callers divide by columns - 1 and rows - 1. The
// sign checks come first, so negative counts are not cast to huge sizes.
bool ValidGrid(const std::vector<float>& heights, int columns, int rows) {
    return columns >= 2 && rows >= 2 &&
           heights.size() == static_cast<size_t>(columns) * static_cast<size_t>(rows);
}

}  // namespace

// Needs at least two columns and rows and a matching height count, which it does not check itself;
// HeightField does so before calling.
glm::vec3 GridNormal(const std::vector<float>& heights, int columns, int rows, float cellSize, int c, int r) {
    auto at = [&](int cc, int rr) {
        return heights[static_cast<size_t>(rr) * static_cast<size_t>(columns) + static_cast<size_t>(cc)];
    };
    // Central differences inside, one-sided at the border.
    const int c0 = std::max(c - 1, 0), c1 = std::min(c + 1, columns - 1);
    const int r0 = std::max(r - 1, 0), r1 = std::min(r + 1, rows - 1);
    // The sample span is two cells inside and one at the border, so the divisor follows it.
    // Heights 0 and 4 across two cells of size 2 give a slope of 1 and, with dz = 0, a normal
    // leaning 45 degrees toward -x.
    const float dx = (at(c1, r) - at(c0, r)) / (static_cast<float>(c1 - c0) * cellSize);
    const float dz = (at(c, r1) - at(c, r0)) / (static_cast<float>(r1 - r0) * cellSize);
    return glm::normalize(glm::vec3(-dx, 1.0f, -dz));
}

// Fills the grid row by row, columns along x and rows along z. Noise is sampled at origin-based
// positions, so grids with different origins cut from the same landscape when seed and settings
// match.
std::vector<float> GenerateHeights(int columns, int rows, float cellSize, uint32_t seed,
                                   const TerrainSettings& settings) {
    if (columns <= 0 || rows <= 0) return {};
    const float feature = settings.featureSize > 0.0f ? settings.featureSize : std::max(cellSize, 1.0f);
    std::vector<float> heights(static_cast<size_t>(columns) * static_cast<size_t>(rows));
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < columns; ++c) {
            const float x = settings.origin.x + static_cast<float>(c) * cellSize;
            const float z = settings.origin.y + static_cast<float>(r) * cellSize;
            const float n = Fbm(x / feature, z / feature, seed, settings);
            // Both branches meet at baseHeight when n is 0, so hills and valleys can scale apart
            // without a step. With base 5, hills 20 and valleys 10, n = 0.5 gives 15 and n = -0.5
            // gives 0.
            float h = settings.baseHeight + (n >= 0.0f ? n * settings.hillHeight : n * settings.valleyDepth);
            // Each area works on the result of the one before, so where they overlap the later one
            // wins.
            for (const FlatArea& area : settings.flatAreas) h = Flatten(h, area, x, z);
            heights[static_cast<size_t>(r) * static_cast<size_t>(columns) + static_cast<size_t>(c)] = h;
        }
    }
    return heights;
}

// Positions start at (0, 0) rather than at the settings' origin, and HeightAt expects the same
// local coordinates. A bad grid gives an empty mesh.
MeshData HeightField(const std::vector<float>& heights, int columns, int rows, float cellSize,
                     const TerrainColorFn& colorOf) {
    MeshData mesh;
    // Written as a negated comparison so that a NaN cell size is refused too.
    if (!ValidGrid(heights, columns, rows) || !(cellSize > 0.0f)) return mesh;
    auto at = [&](int c, int r) {
        c = std::clamp(c, 0, columns - 1);
        r = std::clamp(r, 0, rows - 1);
        return heights[static_cast<size_t>(r) * static_cast<size_t>(columns) + static_cast<size_t>(c)];
    };
    const size_t count = heights.size();
    mesh.positions.reserve(count);
    mesh.normals.reserve(count);
    mesh.colors.reserve(count);
    mesh.uvs.reserve(count);
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < columns; ++c) {
            const glm::vec3 n = GridNormal(heights, columns, rows, cellSize, c, r);
            const float h = at(c, r);
            // The second argument is steepness: 0 on level ground, about 0.29 at 45 degrees, close
            // to 1 on a cliff.
            const glm::vec4 color = colorOf ? colorOf(h, 1.0f - n.y) : glm::vec4(1.0f);
            AddVertex(mesh, {static_cast<float>(c) * cellSize, h, static_cast<float>(r) * cellSize}, n, color,
                      {static_cast<float>(c) / static_cast<float>(columns - 1),
                       static_cast<float>(r) / static_cast<float>(rows - 1)});
        }
    }
    mesh.indices.reserve(static_cast<size_t>(columns - 1) * static_cast<size_t>(rows - 1) * 6);
    for (int r = 0; r + 1 < rows; ++r) {
        for (int c = 0; c + 1 < columns; ++c) {
            const auto a = static_cast<uint32_t>(r * columns + c);
            const uint32_t b = a + 1;
            const uint32_t d = a + static_cast<uint32_t>(columns);
            const uint32_t e = d + 1;
            // This order makes both triangles face up. They share the edge from b to d, and
            // HeightAt interpolates over that same split; change one and objects placed by height
            // no longer sit on the drawn surface.
            AddTriangle(mesh, a, d, b);
            AddTriangle(mesh, b, d, e);
        }
    }
    return mesh;
}

float HeightAt(const std::vector<float>& heights, int columns, int rows, float cellSize, float x, float z) {
    if (!ValidGrid(heights, columns, rows) || !(cellSize > 0.0f)) return 0.0f;
    // Points outside the grid take the height of the nearest border point.
    const float gx = std::clamp(x / cellSize, 0.0f, static_cast<float>(columns - 1));
    const float gz = std::clamp(z / cellSize, 0.0f, static_cast<float>(rows - 1));
    // On the far border gx equals columns - 1; stepping back one cell makes fx = 1 and keeps c + 1
    // in range.
    const int c = std::min(static_cast<int>(gx), columns - 2);
    const int r = std::min(static_cast<int>(gz), rows - 2);
    const float fx = gx - static_cast<float>(c);
    const float fz = gz - static_cast<float>(r);
    auto at = [&](int cc, int rr) {
        return heights[static_cast<size_t>(rr) * static_cast<size_t>(columns) + static_cast<size_t>(cc)];
    };
    const float ha = at(c, r), hb = at(c + 1, r), hd = at(c, r + 1), he = at(c + 1, r + 1);
    // Same diagonal as the mesh: from (c + 1, r) to (c, r + 1).
    if (fx + fz <= 1.0f) return ha + fx * (hb - ha) + fz * (hd - ha);
    // Measures back from the far corner e. With hb = 1, hd = 2, he = 5 and fx = fz = 0.75 this
    // gives 5 - 0.75 - 1 = 3.25, and on the diagonal it agrees with the branch above.
    return he + (1.0f - fx) * (hd - he) + (1.0f - fz) * (hb - he);
}

// The sheet is centred on the origin at y = 0, unlike HeightField, which starts at a corner, so
// the two need different placement.
MeshData Water(float width, float depth, const glm::vec4& color, int subdivisions) {
    // The lower bound keeps the divisions below valid; the upper one caps the sheet at 257 x 257
    // vertices.
    subdivisions = std::clamp(subdivisions, 1, 256);
    MeshData mesh;
    const int n = subdivisions + 1;
    for (int r = 0; r < n; ++r) {
        for (int c = 0; c < n; ++c) {
            const float u = static_cast<float>(c) / static_cast<float>(subdivisions);
            const float v = static_cast<float>(r) / static_cast<float>(subdivisions);
            AddVertex(mesh, {(u - 0.5f) * width, 0.0f, (v - 0.5f) * depth}, {0, 1, 0}, color, {u, v});
        }
    }
    for (int r = 0; r < subdivisions; ++r) {
        for (int c = 0; c < subdivisions; ++c) {
            const auto a = static_cast<uint32_t>(r * n + c);
            const uint32_t b = a + 1;
            const uint32_t d = a + static_cast<uint32_t>(n);
            const uint32_t e = d + 1;
            AddTriangle(mesh, a, d, b);
            AddTriangle(mesh, b, d, e);
        }
    }
    return mesh;
}

}  // namespace sk::meshgen
