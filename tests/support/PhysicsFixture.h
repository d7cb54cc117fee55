// A real engine with a physics module (the shared rig), and builders for the few objects physics tests need.
#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/core/Engine.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "support/EngineRig.h"

namespace test {

class PhysicsFixture : public ::testing::Test {
public:
    static constexpr float kStep = 0.02f;  // one RunFrame(kStep) runs exactly one fixed step

protected:
    // A free body (no gravity unless asked) with a unit sphere, at `position`.
    sk::Rigidbody* Body(const std::string& name, const glm::vec3& position, float mass = 1.0f,
                        bool gravity = false) {
        sk::Engine::BuildScope build;
        sk::GameObject* o = sk::GameObject::Create(name);
        o->GetTransform().SetPosition(position);
        auto* body = o->AddComponent<sk::Rigidbody>();
        body->mass = mass;
        body->useGravity = gravity;
        o->AddComponent<sk::SphereCollider>();
        return body;
    }

    sk::BoxCollider* StaticBox(const std::string& name, const glm::vec3& position, const glm::vec3& size,
                               bool trigger = false) {
        sk::Engine::BuildScope build;
        sk::GameObject* o = sk::GameObject::Create(name);
        o->GetTransform().SetPosition(position);
        auto* box = o->AddComponent<sk::BoxCollider>(glm::vec3(0.0f), size);
        box->SetTrigger(trigger);
        return box;
    }

    void Steps(int count) {
        for (int i = 0; i < count; ++i) engine.RunFrame(kStep);
    }

    EngineRig rig{{.physics = true}};
    sk::Engine& engine = *rig.engine;
    sk::PhysicsWorld* world = rig.world;
};

}  // namespace test
