#include "scenes/WorldScenery.h"

#include <glm/gtc/matrix_transform.hpp>
#include <map>

#include "platform/core/GameObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Physics.h"
#include "platform/render/Material.h"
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

void BuildScenery(const WorldLayout& layout, const World& world) {
    const std::vector<Placed> props = PlaceScenery(layout, world);
    if (props.empty()) return;
    std::map<art::PropKind, std::vector<glm::mat4>> byKind;
    for (const Placed& p : props) {
        glm::mat4 m = glm::translate(glm::mat4(1.0f), p.position);
        m = glm::rotate(m, glm::radians(p.yaw), glm::vec3(0, 1, 0));
        byKind[p.kind].push_back(glm::scale(m, glm::vec3(p.scale)));
    }
    const auto material = sk::Material::Create(sk::ShaderKind::Lit);
    for (const auto& [kind, transforms] : byKind)
        sk::StaticBatch(art::NameOf(kind), art::ModelOf(kind), material, transforms, kSceneryChunk);

    // Static boxes that rays pass through: the flight's height above ground keeps reading the ground, not
    // the tree tops, while a plane flown into a house still strikes it.
    sk::GameObject* root = sk::GameObject::Create("Scenery Colliders");
    for (const Placed& p : props) {
        const glm::vec3 size = art::TraitsOf(p.kind).collider;
        if (size.x <= 0.0f) continue;
        sk::GameObject* box = sk::GameObject::Create(art::NameOf(p.kind));
        box->SetLayer(sk::Physics::kIgnoreRaycastLayer);
        box->GetTransform().SetParent(&root->GetTransform(), false);
        box->GetTransform().SetPosition(p.position);
        box->GetTransform().SetEulerAngles({0.0f, p.yaw, 0.0f});
        box->GetTransform().SetLocalScale(glm::vec3(p.scale));
        box->AddComponent<sk::BoxCollider>(glm::vec3(0.0f, 0.5f * size.y, 0.0f), size);
    }
}

}  // namespace scenes
