// A world at a standstill is drawn once and its picture kept: the fingerprint that decides when the kept
// picture still holds, and what the window shows while it is used.
#include <gtest/gtest.h>

#include <functional>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/render/DrawLog.h"
#include "platform/render/FramePlan.h"
#include "platform/render/Light.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshGen.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleEffect.h"
#include "platform/render/Texture.h"
#include "platform/render/gl/StillFrame.h"

namespace {

// A camera, a box and a burst of particles in front of it, planned as the renderer plans a frame.
class Fingerprint : public ::testing::Test {
public:
    // Runs after the members are built, so the engine already exists when the first object is
    // created. The objects are made afresh for each test, so a change made by one case can't leak
    // into the next.
    Fingerprint() {
        camera = sk::GameObject::Create("cam");
        camera->AddComponent<sk::Camera>();
        box = sk::GameObject::Create("box");
        box->GetTransform().SetPosition({0, 0, 10});
        auto mesh = sk::Mesh::Create(sk::meshgen::Box(glm::vec3(1.0f), glm::vec4(1.0f)), "box");
        // Kept in the fixture as well as handed to the renderer, so that a case can edit the
        // material later without going through the renderer.
        material = sk::Material::Create(sk::ShaderKind::Lit, {1, 0, 0, 1});
        renderer = box->AddComponent<sk::MeshRenderer>(mesh, material);
        auto* sparks = sk::GameObject::Create("sparks");
        sparks->GetTransform().SetPosition({1, 0, 8});
        effect = sparks->AddComponent<sk::ParticleEffect>(sk::ParticleSettings{});
        effect->Play();
    }
    // Plans the scene again on each call, so the result reflects whatever was changed since the
    // last one. Planner and log are reused between calls, as they are from frame to frame, so two
    // calls with nothing changed between them must agree.
    uint64_t Print(int width = 640, int height = 360) {
        planner.Plan(log);
        return sk::gl::FrameFingerprint(planner, lighting, width, height, false);
    }

    // Declared first and therefore destroyed last: the material, planner and log below are gone
    // before the engine is.
    sk::Engine engine;
    // The raw pointers are for reaching into the scene only; the fixture never deletes what they
    // point to.
    sk::GameObject* camera = nullptr;
    sk::GameObject* box = nullptr;
    std::shared_ptr<sk::Material> material;
    sk::MeshRenderer* renderer = nullptr;
    sk::ParticleEffect* effect = nullptr;
    sk::render::FramePlanner planner;
    sk::DrawLog log;
    // Goes straight into the fingerprint and not through the planner, so the light and cloud cases
    // edit it here; the scene has no light object.
    sk::gl::FrameLighting lighting;
};

TEST_F(Fingerprint, AFramePlannedAgainUnchangedHasTheSameFingerprint) {
    const uint64_t first = Print();
    EXPECT_EQ(Print(), first);
}

// One edit to the scene. The name also becomes the test's suffix, so it must be unique and hold
// only letters, digits or underscores.
struct Change {
    const char* name;
    // Gets the whole fixture, whose members are public so that lambdas outside the class can reach
    // them.
    std::function<void(Fingerprint&)> apply;
};

class FingerprintChange : public Fingerprint, public ::testing::WithParamInterface<Change> {};

TEST_P(FingerprintChange, EveryChangeThatShowsGivesANewFingerprint) {
    // Must be taken before the edit, as planning reads the scene as it stands.
    const uint64_t before = Print();
    GetParam().apply(*this);
    EXPECT_NE(Print(), before) << GetParam().name;
}

INSTANTIATE_TEST_SUITE_P(
    WhatShows, FingerprintChange,
    ::testing::Values(Change{"BoxMoved",
                             [](Fingerprint& f) {
                                 f.box->GetTransform().SetPosition({0.5f, 0, 10});
                             }},
                      Change{"BoxHidden", [](Fingerprint& f) { f.box->SetActive(false); }},
                      Change{"CameraTurned",
                             [](Fingerprint& f) {
                                 f.camera->GetTransform().SetEulerAngles({0, 5, 0});
                             }},
                      Change{"MaterialColour",
                             [](Fingerprint& f) {
                                 f.material->color = {0, 1, 0, 1};
                             }},
                      Change{"MaterialValue",
                             [](Fingerprint& f) {
                                 // The fixture never sets this value, so the case covers a value
                                 // being added as well as changed.
                                 f.material->SetVector("_Tint", {1, 1, 1, 1});
                             }},
                      Change{"TexturePixels",
                             [](Fingerprint& f) {
                                 f.material->mainTexture = sk::Texture::Create(2, 2);
                                 f.Print();
                                 f.material->mainTexture->SetPixel(0, 0, {0, 0, 0, 1});
                             }},
                      Change{"MeshReplaced",
                             [](Fingerprint& f) {
                                 // Refills the mesh the renderer already holds, going from a box
                                 // of 1 to one of 2. The mesh object stays the same, so comparing
                                 // its address alone would miss this.
                                 f.renderer->mesh->SetData(
                                     sk::meshgen::Box(glm::vec3(2.0f), glm::vec4(1.0f)));
                             }},
                      Change{"ParticlesStepped", [](Fingerprint& f) { f.effect->Simulate(0.1f); }},
                      Change{"LightTurned",
                             [](Fingerprint& f) {
                                 f.lighting.lightDir = {0, -1, 0.1f};
                             }},
                      Change{"CloudsDrifted", [](Fingerprint& f) { f.lighting.time += 0.5f; }},
                      Change{"NewObject",
                             [](Fingerprint&) {
                                 sk::GameObject::Create("other")->AddComponent<sk::MeshRenderer>(
                                     sk::Mesh::Create(sk::meshgen::Box(glm::vec3(1.0f), glm::vec4(1.0f))),
                                     sk::Material::Create());
                             }}),
    [](const auto& info) { return std::string(info.param.name); });

// The two sizes differ by a single row, 360 against 361, while the scene stays the same, so only
// the size can tell the fingerprints apart.
TEST_F(Fingerprint, TheWindowSizeIsPartOfIt) {
    EXPECT_NE(Print(640, 360), Print(640, 361));
}

}  // namespace
