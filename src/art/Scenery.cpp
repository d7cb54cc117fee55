// Man-made scenery: the runway, buildings and piers.
#include "art/Scenery.h"

#include "platform/render/MeshParts.h"

#include <algorithm>
#include <cmath>

namespace art {

using sk::MeshData;
namespace mg = sk::meshgen;

namespace {

const glm::vec4 kAsphalt{0.24f, 0.25f, 0.27f, 1.0f};
const glm::vec4 kPaint{0.95f, 0.95f, 0.9f, 1.0f};
const glm::vec4 kGlass{0.22f, 0.32f, 0.48f, 1.0f};
// Markings float this far above the asphalt: enough to beat depth fighting from afar, too little to see.
constexpr float kPaintLift = 0.02f;

// Upward rectangle on the ground centred at (x, z).
void AddGroundRect(MeshData& mesh, float x, float z, float width, float length, float y,
                   const glm::vec4& color) {
    const float hx = 0.5f * width;
    const float hz = 0.5f * length;
    mg::AddFlatQuad(mesh, {x - hx, y, z - hz}, {x - hx, y, z + hz}, {x + hx, y, z + hz}, {x + hx, y, z - hz},
                    color);
}

}  // namespace

MeshData Runway(float length, float width) {
    MeshData mesh;
    // Several asphalt pieces along the length, so per-vertex fog does not stretch over one long quad.
    const int pieces = std::clamp(static_cast<int>(length / (2.0f * std::max(width, 1.0f))), 1, 32);
    const float piece = length / static_cast<float>(pieces);
    for (int i = 0; i < pieces; ++i) {
        AddGroundRect(mesh, 0.0f, -0.5f * length + (static_cast<float>(i) + 0.5f) * piece, width, piece, 0.0f,
                      kAsphalt);
    }
    const float margin = 0.01f * length;
    const float stripeLength = 0.05f * length;
    const float stripeWidth = 0.05f * width;
    for (float end : {-1.0f, 1.0f}) {
        const float stripeZ = end * (0.5f * length - margin - 0.5f * stripeLength);
        // Four threshold stripes either side of the centre line.
        for (int k = 0; k < 4; ++k) {
            const float x = (0.12f + 0.1f * static_cast<float>(k)) * width;
            AddGroundRect(mesh, -x, stripeZ, stripeWidth, stripeLength, kPaintLift, kPaint);
            AddGroundRect(mesh, x, stripeZ, stripeWidth, stripeLength, kPaintLift, kPaint);
        }
        // Aiming-point bars a little further in.
        const float aimZ = end * (0.5f * length - 0.15f * length);
        for (float side : {-1.0f, 1.0f}) {
            AddGroundRect(mesh, side * 0.22f * width, aimZ, 0.1f * width, 0.04f * length, kPaintLift, kPaint);
        }
    }
    // Centre-line dashes between the thresholds.
    const float dash = 0.04f * length;
    const float gap = 0.03f * length;
    const float dashWidth = std::max(0.02f * width, 0.3f);
    const float start = -0.5f * length + margin + stripeLength + gap;
    const float stop = 0.5f * length - margin - stripeLength - gap;
    for (float z = start; z + dash <= stop; z += dash + gap) {
        AddGroundRect(mesh, 0.0f, z + 0.5f * dash, dashWidth, dash, kPaintLift, kPaint);
    }
    for (float side : {-1.0f, 1.0f}) {
        AddGroundRect(mesh, side * 0.47f * width, 0.0f, 0.015f * width, length - 2.0f * margin, kPaintLift,
                      kPaint);
    }
    return mesh;
}

MeshData Building(float width, float depth, float height, const glm::vec4& color, bool windows) {
    MeshData mesh;
    const float ledge = std::min(0.5f, 0.06f * height);
    const float inset = std::min(0.15f, 0.05f * std::min(width, depth));
    const float hx = 0.5f * width - inset;
    const float hz = 0.5f * depth - inset;
    mg::AddBlock(mesh, {-hx, 0.0f, -hz}, {hx, height - ledge, hz}, color);
    mg::AddBlock(mesh, {-0.5f * width, height - ledge, -0.5f * depth}, {0.5f * width, height, 0.5f * depth},
                 mg::Shade(color, 0.7f));
    if (!windows) return mesh;

    // One row of panes per 3 m storey, at most a few dozen per wall to keep tower blocks cheap.
    const float storey = 3.0f;
    const int rows = std::clamp(static_cast<int>((height - ledge - 0.5f) / storey), 0, 24);
    struct Wall {
        glm::vec3 centre, right;  // right x up = outward
        float width;
    };
    const float lift = 0.04f;
    const Wall walls[] = {{{0, 0, hz + lift}, {1, 0, 0}, 2 * hx},
                          {{hx + lift, 0, 0}, {0, 0, -1}, 2 * hz},
                          {{0, 0, -hz - lift}, {-1, 0, 0}, 2 * hx},
                          {{-hx - lift, 0, 0}, {0, 0, 1}, 2 * hz}};
    const glm::vec3 up(0, 1, 0);
    for (int w = 0; w < 4; ++w) {
        const Wall& wall = walls[w];
        const int columns = std::clamp(static_cast<int>(wall.width / storey), 1, 16);
        const float slot = wall.width / static_cast<float>(columns);
        const float paneWidth = std::min(1.4f, 0.6f * slot);
        for (int r = 0; r < rows; ++r) {
            const float y0 = 1.0f + storey * static_cast<float>(r);
            const float y1 = y0 + 1.5f;
            for (int c = 0; c < columns; ++c) {
                const float x = -0.5f * wall.width + (static_cast<float>(c) + 0.5f) * slot;
                const glm::vec3 mid = wall.centre + x * wall.right;
                // A few panes catch the light, so a wall does not read as wallpaper.
                const float lit =
                    mg::Hash01(static_cast<uint32_t>(w), static_cast<uint32_t>(r), static_cast<uint32_t>(c));
                const glm::vec4 glass = lit > 0.8f ? mg::Shade(kGlass, 1.8f) : kGlass;
                const glm::vec3 l = mid - 0.5f * paneWidth * wall.right;
                const glm::vec3 rr = mid + 0.5f * paneWidth * wall.right;
                mg::AddFlatQuad(mesh, l + y0 * up, rr + y0 * up, rr + y1 * up, l + y1 * up, glass);
            }
        }
    }
    return mesh;
}

MeshData Pier(float length, float width, float deckHeight) {
    MeshData mesh;
    const glm::vec4 plank{0.55f, 0.42f, 0.3f, 1.0f};
    const glm::vec4 post = mg::Shade(plank, 0.6f);
    const float hx = 0.5f * width;
    mg::AddBlock(mesh, {-hx, deckHeight - 0.25f, 0.0f}, {hx, deckHeight, length}, plank);
    // A pair of posts every few units; they end under the water, so the pier never floats.
    const int pairs = std::clamp(static_cast<int>(length / 4.0f), 1, 32);
    for (int k = 0; k <= pairs; ++k) {
        const float z = std::min(length - 0.2f, 0.2f + static_cast<float>(k) * (length - 0.4f) / pairs);
        for (float side : {-1.0f, 1.0f}) {
            const float x = side * (hx - 0.2f);
            mg::AddBlock(mesh, {x - 0.18f, -3.0f, z - 0.18f}, {x + 0.18f, deckHeight - 0.25f, z + 0.18f},
                         post);
        }
    }
    return mesh;
}

}  // namespace art
