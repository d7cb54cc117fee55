#include <gtest/gtest.h>

#include <glm/gtc/epsilon.hpp>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"

namespace {

void ExpectNear(glm::vec3 a, glm::vec3 b, float eps = 1e-3f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

TEST(Transform, EulerAnglesRoundTripInZeroTo360) {
    const std::vector<glm::vec3> cases = {
        {0, 0, 0}, {10, 20, 30}, {-10, -20, -30}, {80, 190, 350}, {0, 270, 45}};
    for (glm::vec3 e : cases) {
        const glm::vec3 back = sk::EulerFromQuat(sk::QuatFromEuler(e));
        const glm::vec3 wrapped{sk::WrapAngle360(e.x), sk::WrapAngle360(e.y), sk::WrapAngle360(e.z)};
        ExpectNear(back, wrapped);
    }
}

TEST(Transform, EulerOrderIsRollThenPitchThenYaw) {
    // Yaw 90 turns forward (+z) to +x; a pitch of 90 first would have pointed the nose down (-y) and yaw
    // would then not move it.
    const glm::quat q = sk::QuatFromEuler({0, 90, 0});
    ExpectNear(q * glm::vec3(0, 0, 1), {1, 0, 0});
    const glm::quat pitchDown = sk::QuatFromEuler({90, 0, 0});
    ExpectNear(pitchDown * glm::vec3(0, 0, 1), {0, -1, 0});
    // Roll is applied first, so a rolled and yawed plane keeps its nose on the yaw heading.
    ExpectNear(sk::QuatFromEuler({0, 90, 45}) * glm::vec3(0, 0, 1), {1, 0, 0});
}

TEST(Transform, TurningByNothingLeavesTheRotationExactlyAsItWas) {
    // A spinner turned by its rate times a frozen clock's zero step must stay put to the last bit: a world
    // at a standstill is drawn once only while nothing in it changes.
    sk::Engine engine;
    sk::Transform& t = sk::GameObject::Create("fan")->GetTransform();
    for (int frame = 0; frame < 400; ++frame) {
        t.Rotate({0.0f, 0.0f, 13.7f});
        const glm::quat before = t.LocalRotation();
        t.Rotate({0.0f, 0.0f, 0.0f});
        ASSERT_EQ(t.LocalRotation(), before) << "after " << frame + 1 << " turns";
    }
}

TEST(Transform, ParentingKeepsWorldPoseAndChildrenFollow) {
    sk::Engine engine;
    auto* parent = sk::GameObject::Create("p");
    auto* child = sk::GameObject::Create("c");
    parent->GetTransform().SetPosition({10, 0, 0});
    parent->GetTransform().SetEulerAngles({0, 90, 0});
    child->GetTransform().SetPosition({10, 0, 5});
    child->GetTransform().SetParent(&parent->GetTransform());
    ExpectNear(child->GetTransform().Position(), {10, 0, 5});
    ExpectNear(child->GetTransform().LocalPosition(), {-5, 0, 0});
    parent->GetTransform().SetPosition({0, 0, 0});
    ExpectNear(child->GetTransform().Position(), {0, 0, 5});
    EXPECT_EQ(parent->GetTransform().Find("c"), &child->GetTransform());
    EXPECT_EQ(sk::GameObject::Find("p/c"), child);
}

TEST(Transform, LookAtRotateAroundAndDirections) {
    sk::Engine engine;
    auto& t = sk::GameObject::Create("t")->GetTransform();
    t.SetPosition({0, 0, 0});
    t.LookAt({10, 0, 0});
    ExpectNear(t.Forward(), {1, 0, 0});
    ExpectNear(t.EulerAngles(), {0, 90, 0});
    ExpectNear(t.InverseTransformDirection({1, 0, 0}), {0, 0, 1});
    t.SetPosition({5, 0, 0});
    t.RotateAround({0, 0, 0}, {0, 1, 0}, 90);
    ExpectNear(t.Position(), {0, 0, -5});
    ExpectNear(t.EulerAngles(), {0, 180, 0});
}

}  // namespace
