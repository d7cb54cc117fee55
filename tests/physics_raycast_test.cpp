// Ray casts: height fields where the terrain mesh is, layers and masks, misses, and which collider of a
// body is hit.
#include <gtest/gtest.h>

#include "platform/core/GameObject.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/HeightFieldCollider.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/Physics.h"
#include "platform/render/MeshGen.h"
#include "support/PhysicsFixture.h"

namespace {

const glm::vec3 kDown(0, -1, 0);

class Rays : public test::PhysicsFixture {
protected:
    // A 4 x 3 grid of uneven heights (10 to 25), 5 units a cell, placed away from the origin.
    static constexpr int kColumns = 4, kRows = 3;
    static constexpr float kCell = 5.0f;
    // Row by row, four values along x for each step in z, so the field covers 15 by 10 units. The
    // size must stay kColumns * kRows.
    const std::vector<float> heights = {10, 12, 15, 11,  //
                                        14, 25, 13, 10,  //
                                        18, 16, 20, 22};
    // Away from zero on all three axes, so that mixing up local and world coordinates shows.
    const glm::vec3 fieldOrigin{100, -3, 40};

    sk::HeightFieldCollider* Ground() {
        sk::Engine::BuildScope build;
        sk::GameObject* o = sk::GameObject::Create("ground");
        o->GetTransform().SetPosition(fieldOrigin);
        return o->AddComponent<sk::HeightFieldCollider>(heights, kColumns, kRows, kCell);
    }

    // The expected height comes from the terrain mesh's own function, not from the physics. At
    // local (5, 5) the stored height is 25, which gives -3 + 25 = 22 in the world.
    float MeshHeight(float localX, float localZ) const {
        return fieldOrigin.y + sk::meshgen::HeightAt(heights, kColumns, kRows, kCell, localX, localZ);
    }
};

TEST_F(Rays, ADownwardRayMeetsTheHeightFieldWhereTheTerrainMeshIs) {
    Ground();
    // Grid points, a spot just inside the far corner and points within cells. The middle of a cell
    // reveals which way it is split: at (7.5, 2.5) one diagonal gives (12 + 13) / 2 = 12.5 and the
    // other (15 + 25) / 2 = 20, so physics and mesh must choose the same one.
    const glm::vec2 samples[] = {{0, 0}, {5, 5},        {14.99f, 9.99f}, {7.5f, 2.5f},
                                 {3, 8}, {12.9f, 1.1f}, {14, 9.5f}};
    for (const glm::vec2& s : samples) {
        SCOPED_TRACE(testing::Message() << "local x " << s.x << ", z " << s.y);
        const glm::vec3 from = fieldOrigin + glm::vec3(s.x, 100, s.y);
        auto hit = sk::Physics::Raycast(from, kDown);
        ASSERT_TRUE(hit.has_value());
        EXPECT_NEAR(hit->point.y, MeshHeight(s.x, s.y), 1e-3f);
        EXPECT_NEAR(hit->distance, from.y - hit->point.y, 1e-3f);
        // The normal has to point up out of the ground, on slopes as well.
        EXPECT_GT(hit->normal.y, 0.3f);
        EXPECT_EQ(hit->collider->GetGameObject()->Name(), "ground");
        EXPECT_EQ(hit->rigidbody, nullptr);
    }
}

TEST_F(Rays, MissWhereNothingIsBelowOrOutOfReach) {
    Ground();
    EXPECT_FALSE(sk::Physics::Raycast(fieldOrigin + glm::vec3(-1, 100, 5), kDown)) << "beside the field";
    EXPECT_FALSE(sk::Physics::Raycast(fieldOrigin + glm::vec3(5, 100, 5), glm::vec3(0, 1, 0))) << "upwards";
    // The ray starts at y 97 and the ground here is at 22, so the hit is 75 away: beyond 50,
    // within 90.
    EXPECT_FALSE(sk::Physics::Raycast(fieldOrigin + glm::vec3(5, 100, 5), kDown, 50.0f)) << "too short";
    EXPECT_TRUE(sk::Physics::Raycast(fieldOrigin + glm::vec3(5, 100, 5), kDown, 90.0f));
}

TEST_F(Rays, LayerTwoIsNeverHitAndTheMaskPicksLayers) {
    Ground();
    const glm::vec3 above = fieldOrigin + glm::vec3(5, 60, 5);
    sk::BoxCollider* canopy = StaticBox("canopy", above - glm::vec3(0, 10, 0), {4, 1, 4});
    // The cloud is closer to the ray's start than the canopy and would be hit first if its layer
    // did not exclude it.
    sk::BoxCollider* cloud = StaticBox("cloud", above - glm::vec3(0, 5, 0), {4, 1, 4}, true);
    cloud->GetGameObject()->SetLayer(sk::Physics::kIgnoreRaycastLayer);
    canopy->GetGameObject()->SetLayer(5);

    struct Case {
        const char* name;
        int mask;
        // Null means the ray must hit nothing.
        const char* expected;
    };
    // The last case names layer 2 in the mask and still gets no hit, so the exclusion is stronger
    // than the mask.
    const Case cases[] = {
        {"everything", sk::Physics::kAllLayers, "canopy"},
        {"layer 5 only", 1 << 5, "canopy"},
        {"all but layer 5", ~(1 << 5), "ground"},
        {"layer 2 asked for", 1 << 2, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto hit = sk::Physics::Raycast(above, kDown, std::numeric_limits<float>::infinity(), c.mask);
        if (!c.expected) {
            EXPECT_FALSE(hit.has_value());
            continue;
        }
        ASSERT_TRUE(hit.has_value());
        EXPECT_EQ(hit->collider->GetGameObject()->Name(), c.expected);
    }
}

TEST_F(Rays, DisabledInactiveAndSurroundingCollidersAreNotHit) {
    Ground();
    const glm::vec3 above = fieldOrigin + glm::vec3(5, 60, 5);
    sk::BoxCollider* lid = StaticBox("lid", above - glm::vec3(0, 10, 0), {4, 1, 4});
    sk::BoxCollider* shell = StaticBox("shell", above, {2, 2, 2});  // the ray starts inside it
    // Casts the same ray again after each change. No frame runs in between, so queries must see a
    // changed collider at once.
    auto nameHit = [&] {
        auto hit = sk::Physics::Raycast(above, kDown);
        return hit ? hit->collider->GetGameObject()->Name() : std::string("none");
    };
    EXPECT_EQ(nameHit(), "lid");
    lid->SetEnabled(false);
    EXPECT_EQ(nameHit(), "ground");
    lid->SetEnabled(true);
    lid->GetGameObject()->SetActive(false);
    EXPECT_EQ(nameHit(), "ground");
    lid->GetGameObject()->SetActive(true);
    EXPECT_EQ(nameHit(), "lid");
    // Trigger hits are switched off for the whole world first, then the lid becomes a trigger and
    // the ray passes through to the ground.
    world->SetQueriesHitTriggers(false);
    lid->SetTrigger(true);
    EXPECT_EQ(nameHit(), "ground");
    // The shell was active throughout, so it was passed over because the ray starts inside it, not
    // because it was off.
    EXPECT_TRUE(shell->IsActiveAndEnabled());
}

TEST_F(Rays, StaticCollidersFollowTheirTransformAndScale) {
    sk::BoxCollider* box = StaticBox("box", {0, 0, 0}, {2, 2, 2});
    box->SetCenter({0, 1, 0});
    // Centre 1 plus half height 1.
    EXPECT_NEAR(sk::Physics::Raycast({0, 10, 0}, kDown)->point.y, 2.0f, 1e-4f);
    box->GetTransform().SetPosition({0, 3, 0});
    box->GetTransform().SetLocalScale({1, 2, 1});
    // Centre 3 + 1 * 2, half height 1 * 2.
    EXPECT_NEAR(sk::Physics::Raycast({0, 10, 0}, kDown)->point.y, 7.0f, 1e-4f);
    box->SetSize({2, 4, 2});
    // The centre stays at 3 + 1 * 2 = 5, and the half height is now 2 * 2 = 4.
    EXPECT_NEAR(sk::Physics::Raycast({0, 10, 0}, kDown)->point.y, 9.0f, 1e-4f);
}

TEST_F(Rays, EachColliderOfABodyIsHitWhereItsChildObjectIs) {
    sk::Rigidbody* body = Body("plane", {0, 0, 0});  // a unit sphere at its own origin
    sk::GameObject *leftWing, *rightWing;
    {
        // The wings are children of the body's object without a Rigidbody of their own, so their
        // colliders belong to the plane's body.
        sk::Engine::BuildScope build;
        leftWing = sk::GameObject::Create("left", &body->GetTransform());
        leftWing->GetTransform().SetLocalPosition({-3, 0, 0});
        // Half of the 0.5 height gives the top of 0.25 expected below.
        leftWing->AddComponent<sk::BoxCollider>(glm::vec3(0), glm::vec3(2, 0.5f, 1));
        rightWing = sk::GameObject::Create("right", &body->GetTransform());
        rightWing->GetTransform().SetLocalPosition({3, 0, 0});
        rightWing->GetTransform().SetLocalScale({1, 4, 1});
        rightWing->AddComponent<sk::CapsuleCollider>(glm::vec3(0), 0.25f, 1.0f, 0);
    }
    body->SetVelocity({0, 0, 10});
    // Ten steps of 0.02 s at speed 10 make 2 units.
    Steps(10);  // now at z = 2
    struct Case {
        glm::vec3 from;
        const char* expected;
        float topY;
    };
    // The last ray goes down where the left wing began. The wing is 1 deep and now spans z 1.5 to
    // 2.5, so z 0 must be empty.
    const Case cases[] = {
        {{0, 5, 2}, "plane", 0.5f},
        {{-3, 5, 2}, "left", 0.25f},
        {{3, 5, 2}, "right", 1.0f},  // radius 0.25 scaled by the largest cross scale, 4
        {{-3, 5, 0}, nullptr, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.from.x);
        auto hit = sk::Physics::Raycast(c.from, kDown);
        if (!c.expected) {
            EXPECT_FALSE(hit.has_value()) << "the body has moved on";
            continue;
        }
        ASSERT_TRUE(hit.has_value());
        EXPECT_EQ(hit->collider->GetGameObject()->Name(), c.expected);
        EXPECT_EQ(hit->rigidbody, body);
        EXPECT_NEAR(hit->point.y, c.topY, 1e-3f);
    }
    // The layer changes on one child alone. The left wing of the same body must still be hit.
    rightWing->SetLayer(sk::Physics::kIgnoreRaycastLayer);
    EXPECT_FALSE(sk::Physics::Raycast({3, 5, 2}, kDown)) << "members are filtered one by one";
    EXPECT_TRUE(sk::Physics::Raycast({-3, 5, 2}, kDown));
}

TEST_F(Rays, AMeshColliderIsHitOnItsTriangles) {
    {
        sk::Engine::BuildScope build;
        sk::GameObject* o = sk::GameObject::Create("ramp");
        o->GetTransform().SetPosition({0, 1, 0});
        sk::MeshData ramp;
        // The surface rises with x as y = x + 5, so at x = 2 it is at 7, and the object itself
        // stands 1 higher.
        ramp.positions = {{-5, 0, -5}, {5, 10, -5}, {5, 10, 5}, {-5, 0, 5}};
        // Both triangles are wound so that they face up, towards the ray.
        ramp.indices = {0, 2, 1, 0, 3, 2};
        o->AddComponent<sk::MeshCollider>(ramp);
    }
    auto hit = world->Raycast({2, 50, 0}, kDown);
    ASSERT_TRUE(hit.has_value());
    EXPECT_NEAR(hit->point.y, 1.0f + 7.0f, 1e-3f);
}

// Deliberately without the fixture: no physics world exists, and the static call must answer with
// a miss instead of using a null world.
TEST(RaysWithoutPhysics, HitNothing) {
    sk::Engine engine;
    EXPECT_EQ(sk::PhysicsWorld::Current(), nullptr);
    EXPECT_FALSE(sk::Physics::Raycast({0, 0, 0}, kDown));
}

}  // namespace
