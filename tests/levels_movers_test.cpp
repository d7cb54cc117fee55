// The scenery movers: the blinking light's red pulse, the propeller that stops with the crash, the
// swaying balloon, the scroll that needs a material, the effect that clears itself away and the falling
// supply box.
#include <gtest/gtest.h>

#include <memory>

#include "hud/AutoDestroy.h"
#include "hud/ColorValue.h"
#include "hud/MovingAndRotatingObjects.h"
#include "hud/RotateFan.h"
#include "hud/ShaderMovement.h"
#include "missions/GameManager.h"
#include "platform/core/GameObject.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshGen.h"
#include "platform/render/MeshRenderer.h"
#include "scenes/LevelPieces.h"
#include "state/StaticVariables.h"
#include "support/EngineRig.h"

namespace {

// One sample of the pulse. The time counts from the start of the test, not from the previous
// sample, so the loop has to subtract what has already elapsed.
struct PulseCase {
    float seconds;
    float red;
};

TEST(SceneryMovers, BlinkingLightPulsesRedOnlyOverSixSeconds) {
    test::EngineRig rig{{.tween = true}};
    sk::GameObject* lamp = sk::GameObject::Create("Lamp");
    auto* renderer = lamp->AddComponent<sk::MeshRenderer>(
        sk::Mesh::Create(sk::meshgen::Sphere(1.0f, 8, 6, glm::vec4(1.0f))), sk::Material::Create());
    auto* blink = lamp->AddComponent<ColorValue>();
    blink->blinkRed = true;
    blink->blinkBlue = blink->blinkGreen = true;  // read by nothing: only red is driven
    float elapsed = 0.0f;
    for (const PulseCase& c : {PulseCase{1.5f, 0.5f}, PulseCase{3.0f, 1.0f}, PulseCase{4.5f, 0.5f},
                               PulseCase{6.0f, 0.0f}, PulseCase{7.5f, 0.5f}}) {
        // The cast truncates, so adding 0.5 rounds to the nearest frame: from 1.5 s to 3.0 s gives
        // 90 frames. Elapsed time then advances by the frames really run, which keeps rounding
        // errors from adding up over the samples.
        const int frames = static_cast<int>((c.seconds - elapsed) * 60.0f + 0.5f);
        rig.Frames(frames);
        elapsed += static_cast<float>(frames) / 60.0f;
        const glm::vec4 colour = renderer->GetColor();
        EXPECT_NEAR(colour.r, c.red, 0.03f) << c.seconds;
        EXPECT_EQ(colour.g, 0.5f);
        EXPECT_EQ(colour.b, 0.5f);
        EXPECT_EQ(colour.a, 0.5f);
    }
}

TEST(SceneryMovers, PropellerFollowsTheThrottleAndStopsAtTheCrash) {
    test::EngineRig rig{{}};
    sk::GameObject* hub = sk::GameObject::Create("Hub");
    sk::GameObject* blades = sk::GameObject::Create("Blades", &hub->GetTransform());
    // An offset from the hub makes a wrong kind of turn visible: blades swung around the hub,
    // rather than spun in place, would fail the position check below.
    blades->GetTransform().SetLocalPosition({0.0f, 1.0f, 2.0f});
    auto* fan = blades->AddComponent<RotateFan>();
    StaticVariables::sliderVal = 1.0f;
    rig.Frames(2);
    EXPECT_EQ(fan->speed, 1100.0f);
    const float turned = blades->GetTransform().LocalEulerAngles().z;
    EXPECT_NE(turned, 0.0f);
    EXPECT_EQ(blades->GetTransform().LocalPosition(), glm::vec3(0.0f, 1.0f, 2.0f));
    // The angle was recorded before the crash, so ten more frames must leave it exactly equal,
    // with no running down.
    GameManager::_flightState = FlightState::dead;
    rig.Frames(10);
    EXPECT_EQ(blades->GetTransform().LocalEulerAngles().z, turned);
}

TEST(SceneryMovers, BalloonSwaysAndComesBack) {
    test::EngineRig rig{{.tween = true}};
    sk::GameObject* balloon = sk::GameObject::Create("Balloon");
    balloon->GetTransform().SetPosition({100.0f, 80.0f, 100.0f});
    auto* drift = balloon->AddComponent<MovingAndRotatingObjects>();
    drift->moving = drift->sides = true;
    drift->extraValue = 20.0f;
    // The whole sway takes 600 frames, or 10 s: 20 units out along x in the first 300 and back in
    // the next 300. Height must not change at all.
    rig.Frames(150);  // half way out
    EXPECT_NEAR(balloon->GetTransform().Position().x, 110.0f, 0.5f);
    rig.Frames(150);
    EXPECT_NEAR(balloon->GetTransform().Position().x, 120.0f, 0.5f);
    rig.Frames(300);
    EXPECT_NEAR(balloon->GetTransform().Position().x, 100.0f, 0.5f);
    EXPECT_EQ(balloon->GetTransform().Position().y, 80.0f);
}

TEST(SceneryMovers, ScrollNeedsAMaterialAndTheYAxisWins) {
    test::EngineRig rig{{}};
    sk::GameObject* bare = sk::GameObject::Create("Bare");
    // This object has no renderer, so the frames below also show that the script copes without a
    // material.
    bare->AddComponent<ShaderMovement>()->xAxis = true;
    sk::GameObject* water = sk::GameObject::Create("Water");
    auto* renderer = water->AddComponent<sk::MeshRenderer>(
        sk::Mesh::Create(sk::meshgen::Quad(1.0f, 1.0f, glm::vec4(1.0f))), sk::Material::Create());
    auto* scroll = water->AddComponent<ShaderMovement>();
    scroll->xAxis = scroll->yAxis = true;
    scroll->scrollSpeed = 0.5f;
    // At 60 frames a second this is 2 s, and 2 s at 0.5 per second gives an offset of 1.0. The
    // offset is not wrapped back to zero there.
    rig.Frames(120);
    EXPECT_EQ(renderer->SharedMaterial()->mainTextureOffset.x, 0.0f);
    EXPECT_NEAR(renderer->SharedMaterial()->mainTextureOffset.y, 1.0f, 0.02f);
}

TEST(SceneryMovers, EffectClearsItselfAwayAfterSixSeconds) {
    test::EngineRig rig{{}};
    // The Ref turns false once the object is destroyed, where a raw pointer would dangle. The
    // checks bracket the 6 s: 355 frames are about 5.92 s and 365 about 6.08 s.
    sk::Ref<sk::GameObject> effect = sk::GameObject::Create("Effect");
    effect->AddComponent<AutoDestroy>();
    rig.Frames(355);
    EXPECT_TRUE(effect);
    rig.Frames(10);
    EXPECT_FALSE(effect);
}

TEST(SceneryMovers, SupplyBoxFallsAndIsNoSceneryToCrashInto) {
    test::EngineRig rig{{.physics = true}};
    sk::GameObject* box = sk::Instantiate(scenes::DropBoxTemplate(), {0.0f, 50.0f, 0.0f});
    const sk::Ref<sk::GameObject> alive = box;
    EXPECT_NE(box->Tag(), "Untagged");
    rig.Frames(60);
    EXPECT_LT(box->GetTransform().Position().y, 47.0f);
    // With the first 60 this makes 380 frames, a little over 6.3 s, by which time the box must
    // have removed itself.
    rig.Frames(320);
    EXPECT_FALSE(alive);
}

}  // namespace
