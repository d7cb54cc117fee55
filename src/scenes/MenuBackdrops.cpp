// The menu's two 3-D backdrops: an island with the first plane on show, orbited by the menu camera, and
// the showroom in the sky where the carousel's planes stand, with the camera rig the carousel moves.
#include <algorithm>
#include <cmath>

#include "art/PlaneModel.h"
#include "art/Props.h"
#include "art/Skies.h"
#include "flight/MenuCamera.h"
#include "flight/PlaneCatalog.h"
#include "platform/core/GameObject.h"
#include "platform/gui/UiLayer.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshGen.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderSettings.h"
#include "scenes/MenuPages.h"

namespace scenes {
namespace {

sk::GameObject* Child(const std::string& name, sk::GameObject* parent, const glm::vec3& position = {}) {
    sk::GameObject* child = sk::GameObject::Create(name, &parent->GetTransform());
    child->GetTransform().SetLocalPosition(position);
    return child;
}

void AddMesh(sk::GameObject* object, sk::MeshData data, const std::string& name) {
    object->AddComponent<sk::MeshRenderer>(sk::Mesh::Create(std::move(data), name), sk::Material::Create())
        ->castsShadow = true;
}

// A plane's generated model with its moving pieces in place, standing still.
sk::GameObject* PlaneOnShow(const std::string& name, sk::GameObject* parent, const PlaneRecord& plane,
                            float* groundY = nullptr) {
    sk::GameObject* root = Child(name, parent);
    art::PlaneModel model = art::BuildPlane(plane.shape);
    if (groundY) *groundY = model.groundY;
    AddMesh(root, std::move(model.body), plane.name);
    std::vector<art::PlanePart> parts = std::move(model.sideWings);
    parts.push_back(std::move(model.backWing));
    parts.push_back(std::move(model.backSideLeft));
    parts.push_back(std::move(model.backSideRight));
    if (model.propeller) parts.push_back(std::move(*model.propeller));
    for (art::PlanePart& part : parts)
        AddMesh(Child(part.name, root, part.pivot), std::move(part.mesh), part.name);
    return root;
}

sk::GameObject* SceneCamera(const std::string& name, sk::GameObject* parent) {
    sk::GameObject* object = Child(name, parent);
    object->SetTag("MainCamera");
    auto* camera = object->AddComponent<sk::Camera>();
    camera->fieldOfView = 50.0f;
    camera->nearClipPlane = 0.3f;
    camera->farClipPlane = 2000.0f;
    sk::ui::ExcludeUiLayer(*camera);
    return object;
}

constexpr float kIslandTop = -1.1f;

void BuildMenuEnvironment(MenuBackdrops& backdrops, const std::vector<PlaneRecord>& planes) {
    sk::GameObject* root = sk::GameObject::Create("MenuEnvironment");
    AddMesh(Child("Island", root, {0.0f, kIslandTop - 0.5f, 0.0f}),
            sk::meshgen::Cylinder(48.0f, 1.0f, 64, {0.36f, 0.6f, 0.3f, 1.0f}), "Island");
    AddMesh(Child("Sea", root, {0.0f, -1.9f, 0.0f}),
            sk::meshgen::Quad(900.0f, 900.0f, {0.18f, 0.42f, 0.62f, 1.0f}), "Sea");
    for (int i = 0; i < 9; ++i) {
        const float a = i * 0.7f + 0.4f;
        const float r = 26.0f + 6.0f * float(i % 3);  // beyond the orbit, so none stands in its way
        AddMesh(Child("Tree" + std::to_string(i + 1), root, {r * std::cos(a), kIslandTop, r * std::sin(a)}),
                art::Tree(3.0f + float(i % 4), i % 2 ? art::TreeKind::Round : art::TreeKind::Pine), "Tree");
    }
    sk::GameObject* target = Child("MenuTarget", root, {0.0f, 0.6f, 0.0f});
    if (!planes.empty()) {
        float groundY = 0.0f;
        sk::GameObject* shown = PlaneOnShow("MenuPlane", root, planes.front(), &groundY);
        shown->GetTransform().SetLocalPosition({0.0f, kIslandTop - groundY, 0.0f});
        shown->GetTransform().SetLocalEulerAngles({0.0f, 30.0f, 0.0f});
    }
    sk::GameObject* pivot = Child("MenuCameraPivot", root, target->GetTransform().LocalPosition());
    sk::GameObject* cameraObject = SceneCamera("MenuCamera", pivot);
    cameraObject->GetTransform().SetLocalPosition({0.0f, 3.2f, -12.5f});
    cameraObject->GetTransform().LookAt(target->GetTransform().Position());
    auto* orbit = cameraObject->AddComponent<MenuCamera>();
    orbit->target = target;
    orbit->_tempTransform = pivot;
    orbit->startCameraDis = 12.5f;
    backdrops.menuEnvironment = root;
    backdrops.menuCamera = cameraObject;
}

// Where the carousel's rig stands for a plane (the carousel tweens it there): nearer for the small planes.
glm::vec3 RigPosition(int index) {
    if (index >= 5 && index <= 8) return {-3.5f, -6.0f, -5.0f};
    if (index == 9) return {-3.5f, -6.0f, -16.0f};
    return {-8.0f, -12.0f, 1.0f};
}

void BuildUpgradeEnvironment(MenuBackdrops& backdrops, const std::vector<PlaneRecord>& planes) {
    sk::GameObject* root = sk::GameObject::Create("UpgradeEnvironment");
    sk::GameObject* rig = Child("CameraParent", root, RigPosition(0));
    sk::GameObject* cameraObject = SceneCamera("UpgradeCamera", rig);
    // From the rig the camera stands up and forward, looking back along -z and a little down, so the
    // carousel's push along -z carries the planes away from it.
    const glm::vec3 cameraOffset(8.0f, 14.0f, 4.0f);
    const glm::vec3 cameraAngles(12.0f, 180.0f, 0.0f);
    cameraObject->GetTransform().SetLocalPosition(cameraOffset);
    cameraObject->GetTransform().SetLocalEulerAngles(cameraAngles);
    const glm::vec3 forward = sk::QuatFromEuler(cameraAngles) * glm::vec3(0.0f, 0.0f, 1.0f);

    sk::GameObject* flights = Child("FlightsParent", root);
    for (size_t i = 0; i < planes.size(); ++i) {
        const art::PlaneShape& shape = planes[i].shape;
        const float size = std::max(shape.wingSpan, shape.fuselageLength + shape.noseLength);
        // Each plane stands in front of the camera as the rig stands for it, far enough off to fit.
        const glm::vec3 eye = RigPosition(int(i)) + cameraOffset;
        sk::GameObject* model = PlaneOnShow("Flight" + std::to_string(i + 1), flights, planes[i]);
        model->GetTransform().SetLocalPosition(eye + forward * (size * 1.25f + 3.0f));
        model->GetTransform().SetLocalEulerAngles({-6.0f, 40.0f, 0.0f});
    }
    root->SetActive(false);
    backdrops.upgradeEnvironment = root;
    backdrops.flightsParent = flights;
    backdrops.cameraParent = rig;
}

}  // namespace

MenuBackdrops BuildMenuBackdrops() {
    sk::RenderSettings::skybox = art::CreateSkyMaterial(art::SkyKind::Forest);
    art::ApplySkyAmbience(art::SkyKind::Forest);
    sk::GameObject* sun = sk::GameObject::Create("MenuSun");
    sun->AddComponent<sk::Light>();
    sun->GetTransform().SetEulerAngles({45.0f, -40.0f, 0.0f});

    MenuBackdrops backdrops;
    const auto& planes = PlaneCatalog::All();
    BuildMenuEnvironment(backdrops, planes);
    BuildUpgradeEnvironment(backdrops, planes);
    return backdrops;
}

}  // namespace scenes
