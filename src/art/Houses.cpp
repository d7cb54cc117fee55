#include "art/Houses.h"

#include <array>

#include "platform/render/MeshParts.h"

namespace art {

using sk::MeshData;
namespace mg = sk::meshgen;

namespace {

struct HouseLook {
    glm::vec3 size;  // walls: width, height to the eaves, depth
    float ridge;     // roof height above the eaves; 0 for a flat roof
    glm::vec4 walls, roof;
};

HouseLook LookOf(HouseKind kind) {
    switch (kind) {
        case HouseKind::Cottage:
            return {{8, 4.5f, 6}, 3.0f, {0.93f, 0.9f, 0.82f, 1}, {0.68f, 0.2f, 0.14f, 1}};
        case HouseKind::Barn:
            return {{9, 5.5f, 14}, 4.0f, {0.55f, 0.16f, 0.12f, 1}, {0.4f, 0.4f, 0.42f, 1}};
        case HouseKind::Adobe:
            return {{9, 4.0f, 7}, 0.0f, {0.82f, 0.6f, 0.42f, 1}, {0.76f, 0.55f, 0.38f, 1}};
        case HouseKind::Cabin:
            return {{7, 3.5f, 6}, 4.0f, {0.45f, 0.3f, 0.18f, 1}, {0.94f, 0.95f, 0.98f, 1}};
    }
    return {{8, 4, 6}, 3.0f, glm::vec4(1), glm::vec4(1)};
}

// Gable roof whose ridge runs along z, overhanging the walls by `eave` on every side.
void AddGableRoof(MeshData& mesh, const HouseLook& look, float eave) {
    const float hx = 0.5f * look.size.x + eave;
    const float hz = 0.5f * look.size.z + eave;
    const float y0 = look.size.y;
    const float y1 = y0 + look.ridge;
    // A wedge: the two top corners of each end meet on the ridge.
    mg::AddHexahedron(mesh,
                      {glm::vec3{-hx, y0, -hz},
                       {hx, y0, -hz},
                       {0, y1, -hz},
                       {0, y1, -hz},
                       {-hx, y0, hz},
                       {hx, y0, hz},
                       {0, y1, hz},
                       {0, y1, hz}},
                      look.roof);
}

// A door and a window either side of it on the front wall, and a window on each side wall.
void AddOpenings(MeshData& mesh, const HouseLook& look) {
    const glm::vec4 door = mg::Shade(look.walls, 0.45f);
    const glm::vec4 glass{0.25f, 0.33f, 0.45f, 1.0f};
    const float fz = 0.5f * look.size.z + 0.03f;
    const float fx = 0.5f * look.size.x + 0.03f;
    const glm::vec3 z(0, 0, 1);
    mg::AddFlatQuad(mesh, {-0.6f, 0, fz}, {0.6f, 0, fz}, {0.6f, 2.2f, fz}, {-0.6f, 2.2f, fz}, door);
    for (float side : {-1.0f, 1.0f}) {
        const float x = side * 0.3f * look.size.x;
        mg::AddFlatQuad(mesh, {x - 0.6f, 1.4f, fz}, {x + 0.6f, 1.4f, fz}, {x + 0.6f, 2.6f, fz},
                        {x - 0.6f, 2.6f, fz}, glass);
        const float wx = side * fx;
        // Counter-clockwise seen from outside the wall on this side.
        const glm::vec3 a{wx, 1.4f, -side * 0.8f}, b{wx, 1.4f, side * 0.8f};
        mg::AddFlatQuad(mesh, a, b, b + glm::vec3(0, 1.2f, 0), a + glm::vec3(0, 1.2f, 0), glass);
    }
}

}  // namespace

MeshData House(HouseKind kind) {
    const HouseLook look = LookOf(kind);
    MeshData mesh;
    const glm::vec3 half = 0.5f * look.size;
    mg::AddBlock(mesh, {-half.x, 0, -half.z}, {half.x, look.size.y, half.z}, look.walls);
    AddOpenings(mesh, look);
    if (look.ridge > 0.0f) {
        AddGableRoof(mesh, look, 0.4f);
        if (kind == HouseKind::Cottage || kind == HouseKind::Cabin)
            mg::AddBlock(mesh, {0.25f * look.size.x, look.size.y, -0.2f * look.size.z},
                         {0.25f * look.size.x + 0.8f, look.size.y + look.ridge, -0.2f * look.size.z + 0.8f},
                         mg::Shade(look.walls, 0.6f));  // chimney
        return mesh;
    }
    // Flat roof behind a low parapet, with the ends of the roof beams showing on the front.
    mg::AddBlock(mesh, {-half.x, look.size.y, -half.z}, {half.x, look.size.y + 0.4f, half.z}, look.roof);
    const glm::vec4 beam{0.4f, 0.28f, 0.18f, 1.0f};
    for (int k = 0; k < 5; ++k) {
        const float x = -half.x + 0.8f + static_cast<float>(k) * (look.size.x - 1.6f) / 4.0f;
        mg::AddBlock(mesh, {x - 0.12f, look.size.y - 0.5f, half.z},
                     {x + 0.12f, look.size.y - 0.26f, half.z + 0.5f}, beam);
    }
    return mesh;
}

glm::vec3 Footprint(HouseKind kind) {
    const HouseLook look = LookOf(kind);
    return {look.size.x, look.size.y + (look.ridge > 0.0f ? look.ridge : 0.4f), look.size.z};
}

}  // namespace art
