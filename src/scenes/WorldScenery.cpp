#include "scenes/WorldScenery.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>
#include <map>
#include <string>
#include <utility>

#include "platform/core/GameObject.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/Physics.h"
#include "platform/render/LevelOfDetail.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshGen.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/StaticBatch.h"
#include "scenes/WorldLayout.h"

namespace scenes {

std::vector<Placed> PlaceScenery(const WorldLayout& layout, const World& world) {
    const TerrainLayout& t = world.layout;
    Ground ground;
    ground.heights = &world.heights;
    ground.columns = t.columns;
    ground.rows = t.rows;
    ground.cellSize = t.cellSize;
    ground.waterLevel = t.waterLevel;
    // The strip, its shoulders and a clear run-in at both ends for take-off and landing.
    ground.keepOutCentre = t.runwayCentre;
    ground.keepOutHalfSize = {0.5f * t.runwayWidth + 25.0f, 0.5f * t.runwayLength + 150.0f};
    Placer placer(ground);
    placer.Piers(layout.piers);
    for (const TownRule& town : layout.towns) placer.Town(town);
    for (const ScatterRule& rule : layout.scatter) placer.Scatter(rule);
    return placer.Props();
}

SceneryMeshes PrepareScenery(const WorldLayout& layout, const World& world) {
    const std::vector<Placed> props = PlaceScenery(layout, world);
    SceneryMeshes meshes;
    std::map<art::PropKind, std::vector<glm::mat4>> byKind;
    // One triangle mesh of boxes per patch: a few static bodies for the physics to keep, not hundreds.
    std::map<std::pair<int, int>, sk::MeshData>& boxes = meshes.boxes;
    for (const Placed& p : props) {
        glm::mat4 m = glm::translate(glm::mat4(1.0f), p.position);
        m = glm::rotate(m, glm::radians(p.yaw), glm::vec3(0, 1, 0));
        m = glm::scale(m, glm::vec3(p.scale));
        byKind[p.kind].push_back(m);
        const glm::vec3 size = art::TraitsOf(p.kind).collider;
        if (size.x <= 0.0f) continue;
        const std::pair<int, int> cell{static_cast<int>(std::floor(p.position.x / kSceneryChunk)),
                                       static_cast<int>(std::floor(p.position.z / kSceneryChunk))};
        boxes[cell].Append(sk::meshgen::Box(size, glm::vec4(1.0f)),
                           glm::translate(m, glm::vec3(0.0f, 0.5f * size.y, 0.0f)));
    }
    for (const auto& [kind, transforms] : byKind) {
        sk::MeshData model = art::ModelOf(kind), middle = art::MiddleFormOf(kind);
        // Their material has no texture, and per-face texture coordinates would keep apart the corners that
        // faceted props share once laid out for flat shading.
        model.uvs.clear();
        middle.uvs.clear();
        // The far form comes from the coarsest form: clustering the full one leaves more than the middle has.
        const sk::MeshData far = FarForm(middle.positions.empty() ? model : middle);
        sk::BatchCells cells = sk::SortIntoCells(transforms, kSceneryChunk);
        sk::BatchChunks farChunks = sk::MergeBatch(far, cells);
        meshes.props.push_back({art::NameOf(kind), std::move(model), std::move(middle), std::move(cells),
                                std::move(farChunks), art::TraitsOf(kind).receivesShadow});
    }
    return meshes;
}

sk::MeshData FarForm(const sk::MeshData& model) {
    if (model.positions.empty()) return model;
    // Cells of two fifths of the middle extent: a tree keeps a trunk-less cone or two, a house its block and
    // roof, a long pier its deck.
    glm::vec3 size = sk::BoundsOf(model).Size();
    std::sort(&size.x, &size.x + 3);
    return sk::meshgen::Clustered(model, 0.4f * size.y);
}

void BuildScenery(SceneryMeshes meshes) {
    if (meshes.props.empty()) return;
    const auto material = sk::Material::Create(sk::ShaderKind::Lit);
    for (SceneryKind& kind : meshes.props) {
        // The patches come in the cells' order, as do the far forms.
        auto cell = kind.cells.begin();
        auto far = kind.farChunks.begin();
        for (sk::GameObject* patch : sk::StaticBatch(kind.name, kind.model, material, kind.cells)) {
            patch->GetComponent<sk::MeshRenderer>()->receivesShadow = kind.receivesShadow;
            auto* lod = patch->AddComponent<sk::LevelOfDetail>();
            lod->levels.push_back({patch->GetComponent<sk::MeshRenderer>()->mesh, 0.0f});
            if (!kind.middle.positions.empty())
                lod->levels.push_back(
                    {sk::Mesh::Instanced(kind.middle, cell->second, patch->Name() + " middle"),
                     kMiddleSceneryFrom});
            ++cell;
            if (far == kind.farChunks.end()) continue;
            lod->levels.push_back(
                {sk::Mesh::Create(std::move(far->second), patch->Name() + " far"), kFarSceneryFrom});
            ++far;
        }
    }

    // On the layer rays pass through: the flight's height above ground keeps reading the ground, not the
    // tree tops, while a plane flown into a house still strikes it.
    sk::GameObject* root = sk::GameObject::Create("Scenery Colliders");
    for (const auto& [cell, mesh] : meshes.boxes) {
        sk::GameObject* patch = sk::GameObject::Create("Colliders " + std::to_string(cell.first) + "," +
                                                       std::to_string(cell.second));
        patch->SetLayer(sk::Physics::kIgnoreRaycastLayer);
        patch->GetTransform().SetParent(&root->GetTransform(), false);
        patch->AddComponent<sk::MeshCollider>(mesh);
    }
}

}  // namespace scenes
