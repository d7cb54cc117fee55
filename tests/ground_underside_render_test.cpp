// Nothing is seen from below the world: a camera that ends up under the ground or under the sea (a crash,
// a bug) still sees ground or water, never the sky. Drawn for real, offscreen on Mesa.
#include <gtest/gtest.h>

#include <algorithm>

#include "app/Runtime.h"
#include "app/Session.h"
#include "art/Skies.h"
#include "flight/CameraFollow.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/physics/HeightFieldCollider.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderModule.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/Sky.h"
#include "scenes/Scenes.h"
#include "state/StaticVariables.h"

namespace {

struct UnderView {
    const char* name;
    glm::vec3 eye, target;  // with `underHilltop`, from 12 m under the island's highest point
    bool underHilltop = false;
};

class Underside : public ::testing::TestWithParam<UnderView> {};

TEST_P(Underside, ShowsGroundOrWaterNotSky) {
    auto created = app::Runtime::Create(app::OffscreenWindowSettings(320, 200));
    ASSERT_TRUE(created) << "an offscreen GL 3.3 window must open here: " << created.Error();
    std::unique_ptr<app::Runtime> runtime = std::move(*created);
    StaticVariables::selectedFlight = 1;
    runtime->Engine().LoadSceneNow(scenes::TestGround);
    auto* render = runtime->Engine().GetModule<sk::RenderModule>();
    ASSERT_TRUE(render && !render->Headless());
    auto session = app::Session::Start(*runtime, {});
    ASSERT_TRUE(session) << session.Error();
    ASSERT_FALSE(session->Step());

    // The game's sky with an upper sky of a colour nothing else in the world has, so any pixel of it is
    // sky showing through (the haze at the horizon, and what lies below it, stay as they are).
    sk::SkyLook look = art::SkyLookOf(art::SkyKind::Forest);
    look.zenithColor = {1.0f, 0.0f, 1.0f, 1.0f};
    look.sunColor = glm::vec4(0.0f);
    look.clouds = 0.0f;
    sk::RenderSettings::skybox = sk::Sky::CreateMaterial(look);

    sk::Camera* camera = sk::Camera::Main();
    ASSERT_TRUE(camera);
    camera->GetGameObject()->GetComponent<CameraFollow>()->SetEnabled(false);
    const UnderView& view = GetParam();
    glm::vec3 eye = view.eye, target = view.target;
    if (view.underHilltop) {
        // Above the sea, so only the ground's own underside can hide the sky.
        const auto* field = sk::GameObject::Find("Terrain")->GetComponent<sk::HeightFieldCollider>();
        ASSERT_TRUE(field);
        const std::vector<float>& h = field->Heights();
        const size_t top = static_cast<size_t>(std::max_element(h.begin(), h.end()) - h.begin());
        ASSERT_GT(h[top], 30.0f);
        const glm::vec3 peak(static_cast<float>(top % 129) * 8.0f, h[top],
                             static_cast<float>(top / 129) * 8.0f);
        eye += peak + glm::vec3(0.0f, -12.0f, 0.0f);
        target += eye;
    }
    camera->GetTransform().SetPosition(eye);
    camera->GetTransform().LookAt(target);
    ASSERT_FALSE(session->Step());  // the sea follows the camera at the end of this frame
    render->Settings().presentAtEndFrame = false;
    ASSERT_FALSE(session->Step());
    const sk::Image frame = render->ReadPixels();
    render->Present();
    ASSERT_FALSE(frame.Empty());
    int sky = 0;
    for (int y = 0; y < frame.height; ++y)
        for (int x = 0; x < frame.width; ++x) {
            const glm::ivec4 p(frame.At(x, y));
            sky += p.r > 200 && p.b > 200 && p.g < 60;
        }
    EXPECT_EQ(sky, 0) << "pixels of sky seen from below the world";
    // A frame nothing was drawn into proves nothing (straight up under the sea is one colour, though).
    const glm::ivec4 centre(frame.At(frame.width / 2, frame.height / 2));
    EXPECT_GT(centre.r + centre.g + centre.b, 60) << "nothing drawn";
}

INSTANTIATE_TEST_SUITE_P(
    Views, Underside,
    ::testing::Values(UnderView{"UnderTheRunway", {512, -6, 300}, {512, 40, 500}},
                      UnderView{"UnderAHill", {300, -30, 700}, {200, 60, 760}},
                      UnderView{"UnderTheSeaFarOut", {4000, -8, 9000}, {4100, 60, 9200}},
                      UnderView{"UnderTheHighestHilltop", {}, {10, 30, 4}, true},
                      UnderView{"StraightUpUnderTheSea", {-2600, -3, -2600}, {-2600.2f, 50, -2600}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
