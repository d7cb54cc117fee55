// The flying world's ground as the chase camera sees it: only the tiles in view are drawn, coarser the
// farther they are, and the sea stays round the camera past its far plane however far the flight goes.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "flight/CameraFollow.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/render/Camera.h"
#include "platform/render/LevelOfDetail.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderModule.h"
#include "scenes/Scenes.h"
#include "support/TestGame.h"

namespace {

struct Pose {
    const char* name;
    glm::vec3 eye, target;
    int mostDrawn;  // tiles, of the island's 64 and the far land's
};

// The camera, taken from its follow behaviour and put at `pose` for one frame.
sk::Camera& PlaceCamera(test::TestGame& game, const glm::vec3& eye, const glm::vec3& target) {
    sk::Camera* camera = sk::Camera::Main();
    EXPECT_TRUE(camera);
    if (auto* follow = camera->GetGameObject()->GetComponent<CameraFollow>()) follow->SetEnabled(false);
    camera->GetTransform().SetPosition(eye);
    camera->GetTransform().LookAt(target);
    game.Frames(1);
    return *camera;
}

bool Starts(const std::string& name, const char* prefix) {
    return name.rfind(prefix, 0) == 0;
}

class GroundCulling : public ::testing::TestWithParam<Pose> {};

TEST_P(GroundCulling, DrawsTheTilesInViewAndNoneBehind) {
    test::TestGame game(scenes::TestGround);
    const Pose& pose = GetParam();
    sk::Camera& camera = PlaceCamera(game, pose.eye, pose.target);
    const sk::CameraDraw* draw =
        game.Engine().GetModule<sk::RenderModule>()->LastFrame().Find(camera.GetGameObject()->Name());
    ASSERT_TRUE(draw);
    const glm::vec3 forward = glm::normalize(pose.target - pose.eye);
    int tiles = 0, drawn = 0;
    for (const sk::MeshRenderer* r : sk::MeshRenderer::All()) {
        const std::string name = r->GetGameObject()->Name();
        if (!Starts(name, "Terrain Tile") && !Starts(name, "Far Land ")) continue;
        ++tiles;
        const bool wasDrawn = draw->Drew(name);
        drawn += wasDrawn;
        const sk::Bounds& b = r->mesh->GetBounds();  // tiles are built in world coordinates
        const float ahead = glm::dot(b.center - pose.eye, forward);
        if (ahead < -glm::length(b.extents)) {
            EXPECT_FALSE(wasDrawn) << name << " lies behind the camera";
        }
        const glm::vec3 screen = camera.WorldToScreenPoint(b.center);
        const sk::Rect view = camera.PixelRect();
        const bool centreInView = screen.z > camera.nearClipPlane && screen.z < camera.farClipPlane &&
                                  screen.x > 0 && screen.x < view.width && screen.y > 0 &&
                                  screen.y < view.height;
        // Full detail close by; far tiles a sixteenth of the cells (skirts included).
        const float distance = glm::distance(b.center, pose.eye);
        if (wasDrawn && Starts(name, "Terrain Tile") && distance < 200.0f) {
            EXPECT_EQ(r->mesh->TriangleCount(), 16u * 16u * 2u + 4u * 16u * 2u) << name;
        }
        if (wasDrawn && Starts(name, "Terrain Tile") && distance > 700.0f) {
            EXPECT_EQ(r->mesh->TriangleCount(), 4u * 4u * 2u + 4u * 4u * 2u) << name;
        }
        // The far land's tiles, the island's width across: a quarter of the cells past 1,500 m.
        if (wasDrawn && Starts(name, "Far Land ")) {
            const size_t cells = distance > 1500.0f ? 8u : 16u;
            EXPECT_EQ(r->mesh->TriangleCount(), cells * cells * 2u + 4u * cells * 2u) << name;
        }
        // Every pose is above the sea, which hides a tile that lies wholly under it.
        const bool submerged = r->mesh->GetSubmerged().triangles == r->mesh->TriangleCount();
        if (submerged) {
            EXPECT_FALSE(wasDrawn) << name << " lies under the sea";
        } else if (centreInView) {
            EXPECT_TRUE(wasDrawn) << name << " is in view but not drawn";
        }
    }
    ASSERT_GT(tiles, 64) << "the island's 64 tiles and the far land that rises above the sea";
    EXPECT_GT(drawn, 0);
    EXPECT_LE(drawn, pose.mostDrawn);
}

INSTANTIATE_TEST_SUITE_P(Views, GroundCulling,
                         ::testing::Values(Pose{"OnTheRunwayNorth", {512, 12, 240}, {512, 12, 600}, 50},
                                           Pose{"OnTheRunwaySouth", {512, 12, 600}, {512, 12, 240}, 40},
                                           Pose{"StraightDown", {300, 250, 300}, {300.5f, 0, 300}, 30},
                                           Pose{"HighToTheHorizon", {512, 600, -200}, {512, 300, 800}, 60},
                                           Pose{"FarOutLookingBack", {512, 80, 3200}, {512, 20, 500}, 72}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Sea, StaysRoundTheCameraPastItsFarPlane) {
    test::TestGame game(scenes::TestGround);
    for (const glm::vec3 eye : {glm::vec3(512, 60, 420), glm::vec3(512, 60, 9000),
                                glm::vec3(-20000, 300, -7000), glm::vec3(40000.5f, 40, 123.25f)}) {
        sk::Camera& camera = PlaceCamera(game, eye, eye + glm::vec3(0, 0, 100));
        game.Frames(1);  // the sea follows after the camera has moved
        sk::GameObject* sea = sk::GameObject::Find("Water");
        ASSERT_TRUE(sea);
        const sk::Bounds& b = sea->GetComponent<sk::MeshRenderer>()->mesh->GetBounds();
        const glm::vec3 centre = sea->GetTransform().Position() + b.center;
        // The whole circle the far plane sweeps round the camera lies on the sea.
        const float reach =
            std::min(b.extents.x - std::abs(centre.x - eye.x), b.extents.z - std::abs(centre.z - eye.z));
        EXPECT_GE(reach, camera.farClipPlane) << "at " << eye.x << "," << eye.z;
        EXPECT_LT(std::abs(b.extents.y), 1e-3f);
    }
}

TEST(Sea, EveryTileLevelEndsWithTheGroundWhollyUnderIt) {
    test::TestGame game(scenes::TestGround);
    const float water = sk::GameObject::Find("Water")->GetTransform().Position().y;
    size_t farTriangles = 0, farSubmerged = 0, levels = 0;
    for (const sk::MeshRenderer* r : sk::MeshRenderer::All()) {
        const std::string name = r->GetGameObject()->Name();
        if (!Starts(name, "Terrain Tile") && !Starts(name, "Far Land ")) continue;
        for (const auto& level : r->GetGameObject()->GetComponent<sk::LevelOfDetail>()->levels) {
            const sk::Mesh& mesh = *level.mesh;
            const sk::MeshData& data = mesh.Data();  // headless: never uploaded
            const sk::Mesh::Submerged& sunk = mesh.GetSubmerged();
            ASSERT_EQ(sunk.height, water) << name;
            const size_t dry = mesh.TriangleCount() - sunk.triangles;
            for (size_t t = 0; t < mesh.TriangleCount(); ++t) {
                float highest = -1e9f;
                for (size_t k = 0; k < 3; ++k)
                    highest = std::max(highest, data.positions[data.indices[t * 3 + k]].y);
                ASSERT_EQ(highest < water, t >= dry) << name << " triangle " << t << " of " << dry << " dry";
            }
            ++levels;
            if (Starts(name, "Far Land ")) {
                farTriangles += mesh.TriangleCount();
                farSubmerged += sunk.triangles;
            }
        }
    }
    EXPECT_GT(levels, 64u);
    // The far land sinks into the sea away from the island: most of what is kept of it is sea floor.
    EXPECT_GT(farSubmerged * 2, farTriangles);
}

}  // namespace
