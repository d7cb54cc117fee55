// The flying scene reached through the loading screen, its data prepared in the background while the
// loading screen keeps animating, is the scene a direct load builds.
#include <gtest/gtest.h>

#include <chrono>
#include <sstream>
#include <thread>

#include "frontend/LoadRotater.h"
#include "frontend/Loading.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Transform.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"
#include "scenes/Scenes.h"
#include "state/StaticVariables.h"
#include "support/TestGame.h"

namespace {

using test::TestGame;

// Every object of the active scene in creation order: name, activity, place, and each mesh's vertices.
std::string SceneDigest() {
    std::ostringstream out;
    for (sk::GameObject* object : sk::Engine::Current().AllObjects()) {
        // Objects that outlive a scene change are not part of the scene under comparison, and the
        // two routes need not leave the same ones alive.
        if (object->SurvivesSceneChange()) continue;
        const glm::vec3 p = object->GetTransform().Position();
        out << object->Name() << ' ' << object->ActiveSelf() << ' ' << p.x << ',' << p.y << ',' << p.z;
        for (const sk::MeshRenderer* renderer : object->GetComponents<sk::MeshRenderer>()) {
            const sk::MeshData& data = renderer->mesh->Data();
            double sum = 0.0;
            // Unequal weights make swapped coordinates show: (1,0,0) adds 3 while (0,1,0) adds 5.
            // The order of the vertices does not affect the sum.
            for (const glm::vec3& v : data.positions) sum += v.x * 3.0 + v.y * 5.0 + v.z * 7.0;
            out << " mesh " << data.VertexCount() << '/' << data.indices.size() << '/' << sum;
        }
        out << '\n';
    }
    return out.str();
}

void ChooseRun(int level, int plane) {
    StaticVariables::selectedLevel = level;
    StaticVariables::selectedFlight = plane;
}

TEST(LoadingBackground, TheFlyingSceneThroughTheLoadingScreenIsTheSceneADirectLoadBuilds) {
    for (int level : {1, 7}) {
        // Declared outside the block because the first game is destroyed at the block's end,
        // before the second is built; just its digest is carried over.
        std::string direct;
        {
            TestGame game;
            ChooseRun(level, 1);
            game.Load(scenes::FinalScene);
            direct = SceneDigest();
        }
        TestGame game;
        // Lets frames go on while the data is being prepared, so the loop below has a loading
        // screen to watch.
        game.Engine().WaitForPreparations(false);
        ChooseRun(level, 1);
        Loading::levelname = scenes::FinalScene;
        game.Load(scenes::Loading);
        auto* icon = game.Find("LoadingIcon");
        ASSERT_NE(icon, nullptr);
        int loadingFrames = 0;
        float lastAngle = icon->GetTransform().LocalEulerAngles().z;
        int turned = 0;
        // The cap turns a load that never finishes into a failed assertion below instead of a
        // hang.
        for (; loadingFrames < 5000 && sk::SceneManager::ActiveSceneName() == scenes::Loading;
             ++loadingFrames) {
            game.Frames(1);
            // The frame just run may have changed the scene, and the icon went with the old one,
            // so leave before touching it. The break also skips the increment, so that frame is
            // not counted.
            if (sk::SceneManager::ActiveSceneName() != scenes::Loading) break;
            const float angle = icon->GetTransform().LocalEulerAngles().z;
            if (angle != lastAngle) ++turned;
            lastAngle = angle;
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        ASSERT_EQ(sk::SceneManager::ActiveSceneName(), scenes::FinalScene) << "level " << level;
        // One counted frame may pass without a turn: 40 frames need at least 39 turns.
        EXPECT_GE(turned, loadingFrames - 1) << "the icon turned on every frame of the loading screen";
        const std::string through = SceneDigest();
        // Two empty digests would compare equal, so this keeps the next check from passing on no
        // objects.
        EXPECT_FALSE(direct.empty());
        EXPECT_EQ(through, direct) << "level " << level;
    }
}

}  // namespace
