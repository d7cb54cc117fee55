#include "scenes/GroundBuilder.h"

#include <algorithm>
#include <cmath>
#include <span>
#include <string>

#include "art/TerrainLook.h"
#include "platform/core/Transform.h"
#include "platform/render/DryLandCut.h"
#include "platform/render/FollowCamera.h"
#include "platform/render/LevelOfDetail.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/TerrainTiles.h"

namespace scenes {
namespace {

constexpr int kIslandTileCells = 16;  // 128 m tiles on the default island: small enough to cull well
// A tile keeps every step-th grid point from this far off.
struct TileLevel {
    int step;
    float from;
};
constexpr TileLevel kIslandLevels[] = {{1, 0.0f}, {2, 250.0f}, {4, 600.0f}};
// Far-land tiles are the island's width across: past this their nearest ground is some 800 m off, in haze.
constexpr TileLevel kFarLandLevels[] = {{1, 0.0f}, {2, 1500.0f}};
constexpr int kRingTiles = 7;  // far-land tiles along each side, the island's tile in the middle
constexpr int kRingTileCells = 16;
// Deeper than the ground strays from a coarser level's edge; the island's rim, where it meets the far land's
// coarser grid of other heights, hangs this deep, the other sides only as deep as their cracks can be.
constexpr float kSkirt = 20.0f;
// The far land sinks below the sea between these distances from the island's edge.
constexpr float kSinkStart = 400.0f;
constexpr float kSinkEnd = 1600.0f;
constexpr float kSeaFloor = -25.0f;
// The squares the far land's highest ground is kept for (the island's are two of its cells across, small
// enough that a hill beside a low camera is not the figure of the square it is over).
constexpr float kFarLandHeightSquare = 128.0f;

float DistanceOutside(glm::vec2 point, glm::vec2 size) {
    const glm::vec2 outside = glm::max(glm::max(-point, point - size), glm::vec2(0.0f));
    return glm::length(outside);
}

sk::GameObject* AddTile(sk::GameObject& parent, const std::string& name, std::shared_ptr<sk::Mesh> mesh,
                        const std::shared_ptr<sk::Material>& material) {
    sk::GameObject* tile = sk::GameObject::Create(name);
    tile->AddComponent<sk::MeshRenderer>(std::move(mesh), material);
    tile->GetTransform().SetParent(&parent.GetTransform(), false);
    return tile;
}

std::string TileName(const char* kind, const sk::meshgen::TerrainTile& tile) {
    return std::string(kind) + " " + std::to_string(tile.column) + "," + std::to_string(tile.row);
}

// Near tiles at full detail, the rest coarser; every tile edge has a skirt, since any two neighbours may be
// drawn at different levels (and the island's rim meets the far land's coarser grid).
std::vector<std::vector<sk::meshgen::TerrainTile>> IslandMeshes(const TerrainLayout& layout,
                                                                const std::vector<float>& heights) {
    sk::meshgen::TileSettings tiling;
    tiling.tileCells = kIslandTileCells;
    tiling.skirtDepth = kSkirt;
    tiling.coarsestStep = std::end(kIslandLevels)[-1].step;
    std::vector<std::vector<sk::meshgen::TerrainTile>> levels;
    for (const auto& level : kIslandLevels) {
        tiling.step = level.step;
        levels.push_back(
            sk::meshgen::TerrainTiles(heights, layout.columns, layout.rows, layout.cellSize, tiling));
    }
    return levels;
}

// One object per tile under `parent`, drawing level l of `levels` (the same tiles each) from `steps[l]` on;
// their submerged tails lie under a sea at `waterLevel`.
void BuildTileLevels(const char* kind, std::vector<std::vector<sk::meshgen::TerrainTile>> levels,
                     std::span<const TileLevel> steps, float waterLevel,
                     const std::shared_ptr<sk::Material>& material, sk::GameObject& parent) {
    std::vector<sk::GameObject*> tiles;
    for (size_t l = 0; l < levels.size(); ++l) {
        auto& meshes = levels[l];
        for (size_t i = 0; i < meshes.size(); ++i) {
            const std::string name = TileName(kind, meshes[i]);
            auto mesh = sk::Mesh::Create(std::move(meshes[i].mesh), name);
            mesh->SetSubmerged({waterLevel, meshes[i].submerged});
            if (tiles.size() <= i) {
                tiles.push_back(AddTile(parent, name, mesh, material));
                tiles.back()->AddComponent<sk::LevelOfDetail>();
            }
            tiles[i]->GetComponent<sk::LevelOfDetail>()->levels.push_back({std::move(mesh), steps[l].from});
        }
    }
}

std::vector<std::vector<sk::meshgen::TerrainTile>> FarLandMeshes(const TerrainLayout& layout,
                                                                 sk::meshgen::TerrainSettings land,
                                                                 sk::DryLand& dry) {
    const glm::vec2 island((layout.columns - 1) * layout.cellSize, (layout.rows - 1) * layout.cellSize);
    const int points = kRingTiles * kRingTileCells + 1;
    // Square tiles the island's width across; a longer island's far end lies under far land.
    const float cell = island.x / static_cast<float>(kRingTileCells);
    land.origin = -glm::vec2(island.x) * static_cast<float>(kRingTiles / 2);
    std::vector<float> heights = sk::meshgen::GenerateHeights(points, points, cell, layout.seed, land);
    const float seaFloor = layout.waterLevel + kSeaFloor;
    std::vector<bool> keep(static_cast<size_t>(kRingTiles * kRingTiles), false);
    for (int r = 0; r < points; ++r)
        for (int c = 0; c < points; ++c) {
            const glm::vec2 at = land.origin + glm::vec2(c, r) * cell;
            float& h = heights[static_cast<size_t>(r) * points + static_cast<size_t>(c)];
            const float d = DistanceOutside(at, island);
            h = glm::mix(h, seaFloor, glm::smoothstep(kSinkStart, kSinkEnd, d));
            if (h < layout.waterLevel - 2.0f) continue;
            // Tiles are drawn only where some land shows above the water.
            for (int tr : {std::max(r - 1, 0) / kRingTileCells, std::min(r, points - 2) / kRingTileCells})
                for (int tc : {std::max(c - 1, 0) / kRingTileCells, std::min(c, points - 2) / kRingTileCells})
                    keep[static_cast<size_t>(tr * kRingTiles + tc)] = true;
        }
    keep[static_cast<size_t>((kRingTiles / 2) * kRingTiles + kRingTiles / 2)] = false;  // the island
    // Dry only where a tile of it is drawn: under the island its grid has heights of its own.
    std::vector<float> drawn = heights;
    for (int r = 0; r < points; ++r)
        for (int c = 0; c < points; ++c) {
            const int tr = std::min(r / kRingTileCells, kRingTiles - 1),
                      tc = std::min(c / kRingTileCells, kRingTiles - 1);
            if (!keep[static_cast<size_t>(tr * kRingTiles + tc)])
                drawn[static_cast<size_t>(r) * points + static_cast<size_t>(c)] = layout.waterLevel - 1.0f;
        }
    dry = sk::DryLand(drawn, points, points, cell, land.origin, layout.waterLevel);
    sk::meshgen::TileSettings tiling;
    tiling.tileCells = kRingTileCells;
    tiling.origin = land.origin;
    tiling.skirtDepth = kSkirt;
    tiling.coarsestStep = std::end(kFarLandLevels)[-1].step;
    tiling.keep = std::move(keep);
    std::vector<std::vector<sk::meshgen::TerrainTile>> levels;
    for (const auto& level : kFarLandLevels) {
        tiling.step = level.step;
        levels.push_back(sk::meshgen::TerrainTiles(heights, points, points, cell, tiling));
    }
    return levels;
}

void BuildFarLand(std::vector<std::vector<sk::meshgen::TerrainTile>> levels, sk::HeightSquares highest,
                  float waterLevel, const std::shared_ptr<sk::Material>& material) {
    sk::GameObject* far = sk::GameObject::Create("Far Land");
    far->AddComponent<sk::GroundHeights>(std::move(highest));
    BuildTileLevels("Far Land", std::move(levels), kFarLandLevels, waterLevel, material, *far);
}

sk::MeshData SeaMesh() {
    // Cells grow with the square of the distance from the camera at the centre: fine where fog and light
    // change fast, per vertex, and a few large ones out where everything is haze.
    // Opaque, so the sunken far land's edges never show through it; drawn after the ground, so the ground
    // it hides is not shaded twice, and before the sky, which then skips every pixel of it.
    sk::MeshData sea = sk::meshgen::Water(2.0f, 2.0f, {0.18f, 0.45f, 0.70f, 1.0f}, 24);
    for (glm::vec3& p : sea.positions) {
        p.x *= std::abs(p.x) * kSeaReach;
        p.z *= std::abs(p.z) * kSeaReach;
    }
    return sea;
}

void BuildSea(const TerrainLayout& layout, sk::MeshData sea, std::vector<sk::DryLand> dryLand) {
    const std::string name = "Water";
    sk::GameObject* object = sk::GameObject::Create(name);
    auto* renderer = object->AddComponent<sk::MeshRenderer>(sk::Mesh::Create(sea, name),
                                                            sk::Material::Create(sk::ShaderKind::Lit));
    renderer->drawnAfterOpaque = true;
    renderer->twoSided = true;  // the sea is there seen from beneath it too
    renderer->coversBelow = true;
    const float width = (layout.columns - 1) * layout.cellSize;
    const float depth = (layout.rows - 1) * layout.cellSize;
    object->GetTransform().SetPosition({width * 0.5f, layout.waterLevel, depth * 0.5f});
    object->AddComponent<sk::FollowCamera>();
    object->AddComponent<sk::DryLandCut>()->Cut(std::move(sea), std::move(dryLand));
}

}  // namespace

GroundMeshes PrepareGround(const TerrainLayout& layout, const sk::meshgen::TerrainSettings& land,
                           const std::vector<float>& heights) {
    sk::DryLand farDry;
    GroundMeshes ground{
        IslandMeshes(layout, heights), FarLandMeshes(layout, land, farDry), SeaMesh(), {}, {}, {}};
    ground.dryLand = {
        sk::DryLand(heights, layout.columns, layout.rows, layout.cellSize, {0.0f, 0.0f}, layout.waterLevel),
        std::move(farDry)};
    // Each tile's sea floor goes last; the meshes of every level, for their highest ground.
    auto sink = [&layout](std::vector<std::vector<sk::meshgen::TerrainTile>>& levels) {
        std::vector<const sk::MeshData*> meshes;
        for (auto& level : levels)
            for (auto& tile : level) {
                tile.submerged = sk::meshgen::SinkSubmerged(tile.mesh, layout.waterLevel);
                meshes.push_back(&tile.mesh);
            }
        return meshes;
    };
    ground.islandHighest = sk::GroundHeights::Over(sink(ground.island), 2.0f * layout.cellSize);
    ground.farLandHighest = sk::GroundHeights::Over(sink(ground.farLand), kFarLandHeightSquare);
    return ground;
}

void BuildGround(const TerrainLayout& layout, GroundMeshes meshes, art::SkyKind biome,
                 sk::GameObject& terrain) {
    const auto material = sk::CreateTerrainMaterial(art::TerrainLookOf(biome, layout.waterLevel));
    terrain.AddComponent<sk::GroundHeights>(std::move(meshes.islandHighest));
    BuildTileLevels("Terrain Tile", std::move(meshes.island), kIslandLevels, layout.waterLevel, material,
                    terrain);
    BuildFarLand(std::move(meshes.farLand), std::move(meshes.farLandHighest), layout.waterLevel, material);
    BuildSea(layout, std::move(meshes.sea), std::move(meshes.dryLand));
}

}  // namespace scenes
