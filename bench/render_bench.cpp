// Frame cost of the renderer on an offscreen GL context (EGL on Mesa): a 1280 x 720 view of about 20,000
// lit, fogged triangles under the procedural sky, against a bare frame that clears and draws the same
// triangles with one flat shader; and the start-up from nothing to the first finished frame.
// Report the median of the repetitions (real time: the software rasterizer works on its own threads).
#include <benchmark/benchmark.h>

#include <memory>

#include "BenchGame.h"
#include "art/Props.h"
#include "art/Skies.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshGen.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderModule.h"
#include "platform/render/RenderSettings.h"

namespace {

struct Rig {
    std::unique_ptr<bench::Game> game;
    sk::RenderModule* module = nullptr;

    ~Rig() { game.reset(); }
};

// Terrain, a scatter of trees and rocks, and the sky: about 20k triangles in view, in the game's own
// runtime with no scene loaded.
std::unique_ptr<Rig> MakeRig(bool flat) {
    auto rig = std::make_unique<Rig>();
    rig->game = bench::StartOrDie(app::OffscreenWindowSettings(1280, 720));
    rig->module = rig->game->Engine().GetModule<sk::RenderModule>();
    // Not presented: each timed frame ends when the GPU has drawn it, not at a buffer swap.
    rig->module->Settings() = sk::RenderModuleSettings{false, flat};

    sk::RenderSettings::skybox = art::CreateSkyMaterial(art::SkyKind::Forest);
    art::ApplySkyAmbience(art::SkyKind::Forest);
    sk::RenderSettings::fog = true;
    sk::RenderSettings::fogStartDistance = 80.0f;
    sk::RenderSettings::fogEndDistance = 700.0f;

    auto* cam = sk::GameObject::Create("cam");
    auto* camera = cam->AddComponent<sk::Camera>();
    camera->farClipPlane = 1500.0f;
    if (flat) camera->clearFlags = sk::CameraClearFlags::SolidColor;
    cam->GetTransform().SetPosition({400, 90, -60});
    cam->GetTransform().SetEulerAngles({14, 0, 0});
    auto* sun = sk::GameObject::Create("sun");
    sun->AddComponent<sk::Light>();
    sun->GetTransform().SetEulerAngles({45, 30, 0});

    constexpr int kCells = 90;  // 89 * 89 * 2 = 15.8k triangles
    constexpr float kCell = 9.0f;
    sk::meshgen::TerrainSettings terrain;
    const auto heights = sk::meshgen::GenerateHeights(kCells, kCells, kCell, 7u, terrain);
    auto ground =
        sk::Mesh::Create(sk::meshgen::HeightField(heights, kCells, kCells, kCell, [](float h, float slope) {
            return glm::mix(glm::vec4(0.3f, 0.6f, 0.25f, 1), glm::vec4(0.5f, 0.45f, 0.4f, 1),
                            glm::clamp(slope * 2.0f + h * 0.005f, 0.0f, 1.0f));
        }));
    sk::GameObject::Create("terrain")->AddComponent<sk::MeshRenderer>(ground, sk::Material::Create());

    auto pine = sk::Mesh::Create(art::Tree(14.0f, art::TreeKind::Pine));
    auto round = sk::Mesh::Create(art::Tree(10.0f, art::TreeKind::Round));
    auto material = sk::Material::Create();
    size_t triangles = ground->TriangleCount();
    for (int i = 0; triangles < 20000 && i < 400; ++i) {
        const float x = 250.0f + static_cast<float>((i * 37) % 300);
        const float z = 40.0f + static_cast<float>((i * 53) % 500);
        const auto& mesh = i % 2 ? pine : round;
        auto* tree = sk::GameObject::Create("tree");
        tree->AddComponent<sk::MeshRenderer>(mesh, material);
        tree->GetTransform().SetPosition({x, sk::meshgen::HeightAt(heights, kCells, kCells, kCell, x, z), z});
        triangles += mesh->TriangleCount();
    }
    return rig;
}

void RunFrames(benchmark::State& state, bool flat) {
    auto rig = MakeRig(flat);
    for (int i = 0; i < 5; ++i) rig->game->Frame();  // uploads and shader variants
    rig->module->Finish();
    for (auto _ : state) {
        rig->game->Frame();
        rig->module->Finish();
    }
    state.counters["triangles"] = static_cast<double>(rig->module->LastFrame().Triangles());
    state.counters["drawCalls"] = static_cast<double>(rig->module->DrawCalls());
}

void BM_LitFoggedFrame(benchmark::State& state) {
    RunFrames(state, false);
}
void BM_BareFlatFrame(benchmark::State& state) {
    RunFrames(state, true);
}

void BM_StartupToFirstFrame(benchmark::State& state) {
    for (auto _ : state) {
        auto rig = MakeRig(false);
        rig->game->Frame();
        rig->module->Finish();
        state.PauseTiming();
        rig.reset();
        state.ResumeTiming();
    }
}

BENCHMARK(BM_LitFoggedFrame)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_BareFlatFrame)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_StartupToFirstFrame)->UseRealTime()->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
