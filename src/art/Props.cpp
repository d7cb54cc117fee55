// Natural and small scenery and the pick-ups: trees, rocks, boats, supply crates and stars.
#include "art/Props.h"

#include "platform/render/MeshGen.h"
#include "platform/render/MeshParts.h"

#include <glm/gtc/constants.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <cmath>
#include <vector>

namespace art {

using sk::MeshData;
namespace mg = sk::meshgen;

namespace {

const glm::vec4 kBark{0.42f, 0.28f, 0.17f, 1.0f};
const glm::vec4 kPineGreen{0.13f, 0.42f, 0.2f, 1.0f};
const glm::vec4 kLeafGreen{0.3f, 0.62f, 0.22f, 1.0f};
const glm::vec4 kSnow{0.92f, 0.94f, 0.97f, 1.0f};
const glm::vec4 kCactusGreen{0.3f, 0.5f, 0.28f, 1.0f};

glm::mat4 Translate(const glm::vec3& t) {
    return glm::translate(glm::mat4(1.0f), t);
}

// Faceted blob: an icosphere whose corners are pushed in or out by `lumpiness`, one flat colour per face
// with a little brightness jitter.
MeshData Lump(uint32_t seed, float lumpiness, const glm::vec3& scale, const glm::vec4& color,
              int subdivisions = 1) {
    const mg::Polyhedron p = mg::Icosphere(subdivisions);
    std::vector<glm::vec3> corners(p.corners.size());
    for (size_t i = 0; i < corners.size(); ++i) {
        const float push = 1.0f + lumpiness * (2.0f * mg::Hash01(seed, static_cast<uint32_t>(i), 1u) - 1.0f);
        corners[i] = p.corners[i] * push * scale;
    }
    MeshData mesh;
    for (size_t f = 0; f < p.faces.size(); ++f) {
        const float jitter = 0.88f + 0.24f * mg::Hash01(seed, static_cast<uint32_t>(f), 2u);
        mg::AddFlatTriangle(mesh, corners[p.faces[f][0]], corners[p.faces[f][1]], corners[p.faces[f][2]],
                            mg::Shade(color, jitter));
    }
    return mesh;
}

float MaxY(const MeshData& mesh) {
    float top = -1e30f;
    for (const glm::vec3& p : mesh.positions) top = std::max(top, p.y);
    return top;
}

}  // namespace

MeshData Tree(float height, TreeKind kind, const glm::vec4& leafColor, TreeDetail detail) {
    MeshData mesh;
    const bool middle = detail == TreeDetail::Middle;
    const int trunkSides = middle ? 4 : 6;
    if (kind != TreeKind::Round) {
        const int tierSides = middle ? 5 : 8;
        const glm::vec4 leaves = leafColor.w > 0.0f ? leafColor : kPineGreen;
        const bool snowy = kind == TreeKind::SnowyPine;
        // No caps: a trunk's ends are in the ground and under the needles, a tier's underside is only seen
        // from below; hundreds of trees are cheaper by half without them.
        mesh.Append(mg::Cylinder(0.05f * height, 0.25f * height, trunkSides, kBark, false),
                    Translate({0, 0.125f * height, 0}));
        // Three tiers, the top one ending exactly at the tree's height; darker at the bottom like shade.
        const float base[3] = {0.18f, 0.4f, 0.6f};
        const float tall[3] = {0.45f, 0.38f, 0.4f};
        const float wide[3] = {0.3f, 0.24f, 0.17f};
        for (int k = 0; k < 3; ++k) {
            mesh.Append(mg::Cone(wide[k] * height, tall[k] * height, tierSides,
                                 mg::Shade(leaves, 0.85f + 0.1f * k), false),
                        Translate({0, (base[k] + 0.5f * tall[k]) * height, 0}));
            // Snow lies on the upper three quarters of each tier, slightly proud of the needles, so every
            // skirt shows white with a green fringe below it.
            if (snowy) {
                const float capTall = 0.75f * tall[k];
                mesh.Append(mg::Cone(1.06f * wide[k] * height * 0.75f, capTall * height, tierSides,
                                     mg::Shade(kSnow, 0.92f + 0.04f * k), false),
                            Translate({0, (base[k] + tall[k] - 0.5f * capTall) * height, 0}));
            }
        }
        return mesh;
    }
    const glm::vec4 leaves = leafColor.w > 0.0f ? leafColor : kLeafGreen;
    mesh.Append(mg::Cylinder(0.06f * height, 0.45f * height, trunkSides, kBark, false),
                Translate({0, 0.225f * height, 0}));
    const float r = 0.34f * height;
    MeshData crown = Lump(static_cast<uint32_t>(height * 100.0f), 0.08f, glm::vec3(r, 0.9f * r, r), leaves,
                          middle ? 0 : 1);
    mesh.Append(crown, Translate({0, height - MaxY(crown), 0}));
    return mesh;
}

MeshData Rock(float radius, uint32_t seed, const glm::vec4& color) {
    // Squashed so it sits on the ground rather than balancing on a point.
    return Lump(seed, 0.17f, glm::vec3(radius, 0.75f * radius, radius), color);
}

MeshData Cactus(float height, uint32_t seed) {
    MeshData mesh;
    const float r = 0.09f * height;
    mesh.Append(mg::Cylinder(r, height - r, 6, kCactusGreen, false), Translate({0, 0.5f * (height - r), 0}));
    mesh.Append(mg::Sphere(r, 6, 3, kCactusGreen), Translate({0, height - r, 0}));
    // Arms: out sideways, then up; the second one only on some plants, so a stand of them is not a row
    // of clones.
    const int arms = mg::Hash01(seed) < 0.5f ? 1 : 2;
    for (int a = 0; a < arms; ++a) {
        const float side = a == 0 ? 1.0f : -1.0f;
        const float elbowY = (0.35f + 0.15f * mg::Hash01(seed, static_cast<uint32_t>(a), 1u)) * height;
        const float reach = 0.22f * height;
        const float armR = 0.7f * r;
        const glm::vec4 arm = mg::Shade(kCactusGreen, 0.92f);
        mg::AddBeam(mesh, {0, elbowY, 0}, {side * reach, elbowY, 0}, 2.0f * armR, arm);
        const float top = elbowY + 0.3f * height;
        mesh.Append(mg::Cylinder(armR, top - elbowY, 6, arm),
                    Translate({side * reach, 0.5f * (elbowY + top), 0}));
    }
    return mesh;
}

MeshData Boat(float length, const glm::vec4& color) {
    const float halfWidth = 0.18f * length;
    const float deck = 0.12f * length;
    const float keel = 0.08f * length;
    struct Station {
        float f, width, keel, deck;
    };
    // From the flat transom at the stern to a raised pointed bow.
    const Station stations[] = {{0.0f, 0.85f, 0.7f, 1.0f},
                                {0.35f, 1.0f, 1.0f, 1.0f},
                                {0.7f, 0.9f, 0.9f, 1.05f},
                                {0.9f, 0.5f, 0.6f, 1.15f},
                                {1.0f, 0.06f, 0.2f, 1.25f}};
    std::vector<std::vector<glm::vec3>> rings;
    for (const Station& s : stations) {
        const float z = -0.5f * length + s.f * length;
        const float w = s.width * halfWidth;
        const float k = s.keel * keel;
        const float d = s.deck * deck;
        // Counter-clockwise seen from the bow: keel, starboard chine, starboard gunwale, port gunwale, port
        // chine.
        rings.push_back(
            {{0, -k, z}, {0.8f * w, -0.45f * k, z}, {w, d, z}, {-w, d, z}, {-0.8f * w, -0.45f * k, z}});
    }
    MeshData mesh;
    mg::AddLoft(mesh, rings, {color}, true, true);
    // Paint by facing: a pale deck and a dark antifouling bottom.
    const glm::vec4 deckColor(0.9f, 0.86f, 0.76f, 1.0f);
    const glm::vec4 bottomColor(0.45f, 0.12f, 0.1f, 1.0f);
    for (size_t i = 0; i < mesh.normals.size(); ++i) {
        if (mesh.normals[i].y > 0.9f) mesh.colors[i] = deckColor;
        if (mesh.normals[i].y < -0.3f) mesh.colors[i] = bottomColor;
    }
    const glm::vec4 white(0.95f, 0.95f, 0.95f, 1.0f);
    const float cabinW = 1.1f * halfWidth;
    const float cabinZ = -0.08f * length;
    const float cabinL = 0.28f * length;
    const float cabinH = 0.11f * length;
    mg::AddBlock(mesh, {-0.5f * cabinW, deck, cabinZ - 0.5f * cabinL},
                 {0.5f * cabinW, deck + cabinH, cabinZ + 0.5f * cabinL}, white);
    mg::AddBlock(mesh, {-0.55f * cabinW, deck + cabinH, cabinZ - 0.55f * cabinL},
                 {0.55f * cabinW, deck + cabinH + 0.015f * length, cabinZ + 0.55f * cabinL}, color);
    // Windscreen band across the cabin front.
    mg::AddBlock(mesh, {-0.45f * cabinW, deck + 0.45f * cabinH, cabinZ + 0.5f * cabinL - 0.01f * length},
                 {0.45f * cabinW, deck + 0.85f * cabinH, cabinZ + 0.5f * cabinL + 0.005f * length},
                 glm::vec4(0.2f, 0.28f, 0.38f, 1.0f));
    const float mastTop = deck + cabinH + 0.15f * length;
    mg::AddBeam(mesh, {0, deck + cabinH, cabinZ}, {0, mastTop, cabinZ}, 0.015f * length, white);
    return mesh;
}

MeshData Crate(float size, const glm::vec4& color) {
    MeshData mesh;
    const float h = 0.5f * size;
    const float core = 0.48f * size;
    mg::AddBlock(mesh, glm::vec3(-core), glm::vec3(core), color);
    const glm::vec4 frame = mg::Shade(color, 0.62f);
    const float e = 0.1f * size;
    // Twelve edge battens, flush with the crate's outer size so it stays exactly `size` across.
    for (int axis = 0; axis < 3; ++axis) {
        const int a = (axis + 1) % 3;
        const int b = (axis + 2) % 3;
        for (int corner = 0; corner < 4; ++corner) {
            glm::vec3 low, high;
            low[axis] = -h;
            high[axis] = h;
            low[a] = (corner & 1) ? h - e : -h;
            high[a] = low[a] + e;
            low[b] = (corner & 2) ? h - e : -h;
            high[b] = low[b] + e;
            mg::AddBlock(mesh, low, high, frame);
        }
    }
    // A diagonal brace across each side face.
    const float depth = 0.46f * size;
    const float reach = h - e;
    const float brace = 0.07f * size;
    mg::AddBeam(mesh, {-reach, -reach, depth}, {reach, reach, depth}, brace, frame);
    mg::AddBeam(mesh, {reach, -reach, -depth}, {-reach, reach, -depth}, brace, frame);
    mg::AddBeam(mesh, {depth, -reach, reach}, {depth, reach, -reach}, brace, frame);
    mg::AddBeam(mesh, {-depth, -reach, -reach}, {-depth, reach, reach}, brace, frame);
    return mesh;
}

MeshData Star(float outerRadius, float innerRadius, float thickness, int points, const glm::vec4& color) {
    points = std::max(points, 3);
    std::vector<glm::vec2> outline;
    for (int k = 0; k < 2 * points; ++k) {
        const float angle =
            glm::half_pi<float>() + glm::pi<float>() * static_cast<float>(k) / static_cast<float>(points);
        const float r = (k % 2 == 0) ? outerRadius : innerRadius;
        outline.push_back({r * std::cos(angle), r * std::sin(angle)});
    }
    return mg::Prism(outline, thickness, color);
}

}  // namespace art
