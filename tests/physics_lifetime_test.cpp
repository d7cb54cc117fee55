// Bodies and colliders coming and going: destruction at the end of a frame, removed bodies, scene
// switches. Run under AddressSanitizer these also guard against dangling solver state.
#include <gtest/gtest.h>

#include "platform/core/GameObject.h"
#include "platform/physics/Physics.h"
#include "support/PhysicsFixture.h"

namespace {

class Lifetimes : public test::PhysicsFixture {};

// Enter and stay feed the same counter, so a visitor that remains inside adds one per step. The
// pointer must be set before the first step, as the handlers write through it unchecked.
struct Counter : sk::Component {
    int* events = nullptr;
    void OnTriggerEnter(sk::Collider&) override { ++*events; }
    void OnTriggerStay(sk::Collider&) override { ++*events; }
};

TEST_F(Lifetimes, ASceneSwitchRemovesTheOldScenesBodiesAndKeepsSurvivors) {
    int events = 0;
    sk::Rigidbody* survivor = nullptr;
    engine.RegisterScene("a", [&] {
        StaticBox("zone", {0, 0, 0}, {6, 6, 6}, true)->GetGameObject()->AddComponent<Counter>()->events =
            &events;
        Body("visitor", {0, 0, 0});
        survivor = Body("survivor", {20, 0, 0});
        sk::DontDestroyOnLoad(survivor->GetGameObject());
    });
    engine.RegisterScene("b", [&] { StaticBox("floor", {20, -5, 0}, {10, 1, 10}); });
    engine.LoadSceneNow("a");
    survivor->SetVelocity({0, 0, 1});
    Steps(3);
    // One enter and two stays over three steps.
    EXPECT_EQ(events, 3);
    // The visitor and the survivor. The zone is a static collider and does not count as a body.
    EXPECT_EQ(world->BodyCount(), 2u);

    engine.LoadScene("b");
    Steps(3);
    EXPECT_EQ(events, 4) << "the frame that asks for the switch still steps the old scene";
    EXPECT_EQ(world->BodyCount(), 1u);
    EXPECT_EQ(world->ColliderCount(), 2u);  // the survivor's sphere and the new floor
    EXPECT_NEAR(survivor->Velocity().z, 1.0f, 1e-5f);
    // By now the survivor has drifted 6 * 0.02 = 0.12 along z, less than its radius of 0.5, so the
    // ray still meets it before the floor below.
    auto hit = sk::Physics::Raycast({20, 10, 0}, {0, -1, 0});
    ASSERT_TRUE(hit.has_value());
    EXPECT_EQ(hit->rigidbody, survivor);
}

TEST_F(Lifetimes, DestroyingPartsOfABodyRebuildsItAndALostBodyLeavesStaticColliders) {
    sk::Rigidbody* body = Body("body", {0, 0, 0});
    sk::GameObject* fin;
    {
        sk::Engine::BuildScope build;
        fin = sk::GameObject::Create("fin", &body->GetTransform());
        fin->GetTransform().SetLocalPosition({0, 2, 0});
        fin->AddComponent<sk::BoxCollider>();
    }
    Steps(1);
    // Gives the height of the highest surface on the y axis, or -1 for a miss, a value neither
    // expectation can mistake for a hit.
    auto top = [] {
        auto hit = sk::Physics::Raycast({0, 10, 0}, {0, -1, 0});
        return hit ? hit->point.y : -1.0f;
    };
    // The fin's centre at 2 plus half of its unit box. Once it is gone the body's own sphere is on
    // top, at 0.5.
    EXPECT_NEAR(top(), 2.5f, 1e-4f);
    sk::Destroy(fin);
    // Destruction takes effect at the end of a frame, so one has to pass before the ray is cast
    // again.
    Steps(1);
    EXPECT_NEAR(top(), 0.5f, 1e-4f);

    sk::Destroy(body);  // the component only: its sphere stays behind as a static collider
    Steps(1);
    auto hit = sk::Physics::Raycast({0, 10, 0}, {0, -1, 0});
    ASSERT_TRUE(hit.has_value());
    EXPECT_EQ(hit->rigidbody, nullptr);
    EXPECT_EQ(world->BodyCount(), 0u);
    EXPECT_EQ(world->ColliderCount(), 1u);
}

TEST_F(Lifetimes, ARigidbodyAddedLaterTakesOverTheCollidersBelowIt) {
    sk::BoxCollider* box = StaticBox("crate", {0, 10, 0}, {1, 1, 1});
    // The step lets the box settle in the world as a static collider first, so that the new body
    // has to take it over.
    Steps(1);
    sk::Rigidbody* body = box->GetGameObject()->AddComponent<sk::Rigidbody>();
    Steps(10);
    EXPECT_EQ(box->AttachedRigidbody(), body);
    EXPECT_LT(box->GetTransform().Position().y, 10.0f) << "it falls now";
    EXPECT_EQ(sk::Physics::Raycast({0, 20, 0}, {0, -1, 0})->rigidbody, body);
}

}  // namespace
