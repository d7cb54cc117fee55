// The flying scene drawn for real: offscreen GL on Mesa, no X server. Fails when the frame is empty or
// a single colour, or when the sky, the ground and the plane are not where the chase camera puts them.
#include <gtest/gtest.h>

#include "app/Runtime.h"
#include "app/Session.h"
#include "missions/GameManager.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderModule.h"
#include "scenes/Scenes.h"
#include "state/StaticVariables.h"

namespace {

TEST(FlyingSceneRender, DrawsSkyTerrainAndThePlaneFromBehind) {
    auto created = app::Runtime::Create(app::OffscreenWindowSettings());
    ASSERT_TRUE(created) << "an offscreen GL 3.3 window must open here: " << created.Error();
    std::unique_ptr<app::Runtime> runtime = std::move(*created);
    StaticVariables::selectedFlight = 1;
    runtime->Engine().LoadSceneNow(scenes::TestGround);
    auto* render = runtime->Engine().GetModule<sk::RenderModule>();
    ASSERT_TRUE(render && !render->Headless());
    auto session = app::Session::Start(*runtime, {});
    ASSERT_TRUE(session) << session.Error();
    for (int i = 0; i < 90; ++i) ASSERT_FALSE(session->Step());  // past the opening zoom
    render->Settings().presentAtEndFrame = false;
    ASSERT_FALSE(session->Step());
    const sk::Image frame = render->ReadPixels();
    render->Present();
    ASSERT_FALSE(frame.Empty());
    EXPECT_GT(frame.DistinctColors(), 64) << "an empty or flat frame";

    // Sky at the top, ground at the bottom: clearly different colours.
    const glm::ivec4 sky = glm::ivec4(frame.At(frame.width / 2, frame.height - 5));
    const glm::ivec4 ground = glm::ivec4(frame.At(frame.width / 2, 5));
    EXPECT_GT(std::abs(sky.b - ground.b) + std::abs(sky.g - ground.g) + std::abs(sky.r - ground.r), 40);

    // The plane sits where the main camera projects it, and its pixels differ from the runway beside it.
    ASSERT_TRUE(GameManager::_manager && GameManager::_manager->_currentFlightGameObject);
    const glm::vec3 planePos = GameManager::_manager->_currentFlightGameObject->GetTransform().Position();
    const glm::vec3 screen = sk::Camera::Main()->WorldToScreenPoint(planePos);
    ASSERT_GT(screen.z, 0.0f) << "the plane is in front of the chase camera";
    const int x = static_cast<int>(screen.x), y = static_cast<int>(screen.y);
    ASSERT_TRUE(x > 100 && x < frame.width - 100 && y > 20 && y < frame.height - 20) << x << "," << y;
    const glm::ivec4 beside = glm::ivec4(frame.At(x + 90, y));
    int differing = 0;
    for (int dy = -6; dy <= 6; ++dy)
        for (int dx = -6; dx <= 6; ++dx) {
            const glm::ivec4 p = glm::ivec4(frame.At(x + dx, y + dy));
            differing += std::abs(p.r - beside.r) + std::abs(p.g - beside.g) + std::abs(p.b - beside.b) > 30;
        }
    EXPECT_GT(differing, 20) << "no plane around its projected position";
}

}  // namespace
