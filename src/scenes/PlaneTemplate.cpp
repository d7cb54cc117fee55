/*
 * Assembles a plane's object tree from one catalogue record. PlaneTemplate wraps BuildPlane in a
 * callback, so nothing is built until the template is run on an empty root. BuildPlane puts the
 * body, motion limits, sound and flight scripts on the root, then hangs the generated model, the
 * trigger boxes, the wheel spheres and the two tail effects below it. The model's groundY links
 * the pieces: the wheel colliders are set by it, and PlaneGroundOffset returns it so that a caller
 * can stand the plane on the ground.
 */
#include "scenes/PlaneTemplate.h"

#include "art/Effects.h"
#include "art/PlaneModel.h"
#include "flight/ConstrianMotion.h"
#include "flight/EngineSound.h"
#include "flight/FlightControllWithPhysics.h"
#include "flight/FlightProperties.h"
#include "flight/FlightsWingsController.h"
#include "missions/TriggerScript.h"
#include "platform/audio/Audio.h"
#include "platform/core/GameObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleEffect.h"

namespace scenes {
namespace {

// Gives the child the plane's layer itself, so parts and colliders made through here stay out of
// the height rays. `localPosition` is measured from the parent.
sk::GameObject* Child(sk::GameObject& parent, const std::string& name, const glm::vec3& localPosition = {}) {
    sk::GameObject* child = sk::GameObject::Create(name, &parent.GetTransform());
    child->GetTransform().SetLocalPosition(localPosition);
    child->SetLayer(kPlaneLayer);
    return child;
}

void AddMesh(sk::GameObject& object, sk::MeshData data, const std::string& name) {
    object.AddComponent<sk::MeshRenderer>(sk::Mesh::Create(std::move(data), name), sk::Material::Create())
        ->castsShadow = true;
}

// The object's origin is the part's pivot, so turning the object swings the part about that point.
// The mesh is moved out of `part`, while its name stays usable for both calls.
sk::GameObject* AddPart(sk::GameObject& model, art::PlanePart part) {
    sk::GameObject* object = Child(model, part.name, part.pivot);
    AddMesh(*object, std::move(part.mesh), part.name);
    return object;
}

void BuildPlane(sk::GameObject& root, const PlaneRecord& planeData) {
    root.SetLayer(kPlaneLayer);
    auto* body = root.AddComponent<sk::Rigidbody>();
    body->mass = planeData.mass;
    body->drag = planeData.drag;
    body->angularDrag = planeData.angularDrag;
    body->useGravity = planeData.useGravity;
    body->SetConstraints(planeData.freeze);
    auto* motion = root.AddComponent<ConstrianMotion>();
    motion->xMotion = planeData.constrainX;
    motion->yMotion = planeData.constrainY;
    motion->zMotion = planeData.constrainZ;
    root.AddComponent<sk::AudioSource>();
    root.AddComponent<FlightControllWithPhysics>();
    sk::AudioSource* wind = root.AddComponent<sk::AudioSource>();  // after the engine's, which comes first
    root.AddComponent<EngineSound>()->wind = wind;

    // The meshes are moved out of `model` one by one below, so each can be used only once; groundY
    // is still read afterwards for the wheels.
    art::PlaneModel model = art::BuildPlane(planeData.shape);
    sk::GameObject* modelObject = Child(root, "Model");
    AddMesh(*modelObject, std::move(model.body), planeData.name);
    auto* wings = modelObject->AddComponent<FlightsWingsController>();
    for (auto& aileron : model.sideWings)
        wings->sideWings.push_back(AddPart(*modelObject, std::move(aileron)));
    wings->backWings = AddPart(*modelObject, std::move(model.backWing));
    wings->backSideLeft = AddPart(*modelObject, std::move(model.backSideLeft));
    wings->backSideRight = AddPart(*modelObject, std::move(model.backSideRight));
    if (model.propeller) AddPart(*modelObject, std::move(*model.propeller));

    for (size_t i = 0; i < planeData.crashVolumes.size(); ++i) {
        // SessionPlane looks through the root's direct children for names starting with
        // "CrashVolume" and gives those the crash handler. Another name, or a deeper place in the
        // tree, would leave the box without one.
        sk::GameObject* volume = Child(root, "CrashVolume" + std::to_string(i));
        auto* box = volume->AddComponent<sk::BoxCollider>(planeData.crashVolumes[i].center,
                                                          planeData.crashVolumes[i].size);
        box->SetTrigger(true);
    }
    sk::GameObject* mission = Child(root, "MissionTrigger");
    mission->AddComponent<sk::BoxCollider>(planeData.missionTrigger.center, planeData.missionTrigger.size)
        ->SetTrigger(true);
    root.AddComponent<TriggerScript>();
    for (size_t i = 0; i < planeData.wheels.size(); ++i) {
        const PlaneWheel& w = planeData.wheels[i];
        sk::GameObject* wheel = Child(root, "Wheel" + std::to_string(i));
        // The centre lies one radius above groundY, so the sphere's lowest point is exactly
        // groundY: with groundY -1.2 and radius 0.3 the centre is at -0.9 and the bottom at -1.2.
        wheel->AddComponent<sk::SphereCollider>(glm::vec3(w.x, model.groundY + w.radius, w.z), w.radius);
    }

    // Half the fuselage behind the origin along -z: a length of 8 gives -4.
    const float tail = -planeData.shape.fuselageLength * 0.5f;
    sk::GameObject* trail = Child(root, "Trail", {0.0f, 0.0f, tail});
    trail->AddComponent<sk::ParticleEffect>(art::PresetSettings(art::ParticlePreset::BoostTrail))
        ->playOnEnable = true;
    // Switched off once it is set up; with playOnEnable the effect starts when the object is next
    // activated.
    trail->SetActive(false);
    sk::GameObject* airEffect = Child(root, "AirEffect", {0.0f, 0.0f, tail});
    airEffect->AddComponent<sk::ParticleEffect>(art::PresetSettings(art::ParticlePreset::BoostTrail))
        ->playOnEnable = true;
    airEffect->SetActive(false);

    auto* properties = root.AddComponent<FlightProperties>();
    properties->_flightProperties = planeData.flight;
    properties->trailRenderes = trail;
    properties->particleEffect = airEffect;
}

}  // namespace

// Generates the whole model and drops everything but groundY, so each call costs a full build. It
// uses the same shape as BuildPlane, which keeps the offset in step with the wheel colliders.
float PlaneGroundOffset(const PlaneRecord& planeData) {
    return art::BuildPlane(planeData.shape).groundY;
}

// The callback holds its own copy of the record, so the template may outlive the caller's
// `planeData` and be run many times.
sk::Template PlaneTemplate(const PlaneRecord& planeData) {
    return sk::Template{planeData.name, [planeData](sk::GameObject& root) { BuildPlane(root, planeData); }};
}

}  // namespace scenes
