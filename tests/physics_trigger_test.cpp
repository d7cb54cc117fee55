// Trigger events: the enter-then-stay protocol, silence after a collider leaves, who hears them, and
// which pairs count.
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/physics/HeightFieldCollider.h"
#include "support/PhysicsFixture.h"

namespace {

using Journal = std::vector<std::string>;

// Writes "<label> Enter <other object>" and "<label> Stay <other object>".
struct TriggerLog : sk::Component {
    // The logs of a test share one journal, so the order of its entries is the order in which
    // handlers ran, across objects. It must be set before the first event, as Note uses it without
    // a check.
    Journal* journal = nullptr;
    std::string label;
    void OnTriggerEnter(sk::Collider& other) override { Note("Enter", other); }
    void OnTriggerStay(sk::Collider& other) override { Note("Stay", other); }
    // Names the object that holds the other collider, not the body it belongs to. A wing "right"
    // under a body "plane" is therefore logged as "right", which the tests on child colliders
    // depend on.
    void Note(const char* what, sk::Collider& other) {
        journal->push_back(label + " " + what + " " + other.GetGameObject()->Name());
    }
};

// Gives the tests a journal and a way to attach logs to objects. A test builds its scene with
// StaticBox and Body, calls Listen on the objects of interest, runs Steps and compares the
// journal. The order of the Listen calls does not decide the order of the entries; the expected
// journals follow colliders and bodies.
class Triggers : public test::PhysicsFixture {
protected:
    // Copies the object's name into the label at this moment, so the object must have its final
    // name before it listens. A component added to an object earlier, such as Closer below, stands
    // ahead of the log.
    void Listen(sk::GameObject* object) {
        auto* log = object->AddComponent<TriggerLog>();
        log->journal = &journal;
        log->label = object->Name();
    }
    // Outlives the single cases of a test, so a test that loops over cases clears it at the start
    // of a case.
    Journal journal;
};

// The gate reaches from -1 to 1. At x = -2 the ball's edge is at -1.5 and still outside; x = -1
// gives the Enter, x = 0 and x = 1 the two Stays, and at x = 2 it has left. The remaining steps
// carry it on to x = 5 and must add nothing.
TEST_F(Triggers, EnterComesFirstThenStayEveryStepWhileOverlappingThenNothing) {
    sk::BoxCollider* gate = StaticBox("gate", {0, 0, 0}, {2, 2, 2}, true);
    sk::Rigidbody* ball = Body("ball", {-3, 0, 0});  // radius 0.5: overlaps for x in (-1.5, 1.5)
    Listen(gate->GetGameObject());
    // The speed is chosen so that no step lands on x = -1.5 or 1.5, where touching would hang on
    // rounding.
    ball->SetVelocity({50, 0, 0});  // 1 unit per step
    Steps(8);                       // x = -2, -1, 0, 1, 2, ...
    EXPECT_EQ(journal, (Journal{"gate Enter ball", "gate Stay ball", "gate Stay ball"}));
}

TEST_F(Triggers, NothingArrivesOnceAColliderIsDisabledDeactivatedOrDestroyed) {
    struct Case {
        const char* name;
        std::function<void(sk::Collider& trigger, sk::Rigidbody& body)> leave;
        // How many entries the three steps after leave may still add, on top of the two already in
        // the journal.
        size_t eventsAfter;
    };
    const std::vector<Case> cases = {
        {"trigger disabled", [](sk::Collider& t, sk::Rigidbody&) { t.SetEnabled(false); }, 0},
        {"body's collider disabled",
         [](sk::Collider&, sk::Rigidbody& b) {
             // Disables the collider and leaves the Rigidbody in place, so it is the missing shape
             // that has to end the pair.
             b.GetGameObject()->GetComponent<sk::Collider>()->SetEnabled(false);
         },
         0},
        {"trigger object deactivated",
         [](sk::Collider& t, sk::Rigidbody&) { t.GetGameObject()->SetActive(false); }, 0},
        // Destruction takes effect at the end of the frame, after that frame's step.
        {"body destroyed", [](sk::Collider&, sk::Rigidbody& b) { sk::Destroy(b.GetGameObject()); }, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        journal.clear();
        sk::BoxCollider* zone = StaticBox("zone", {0, 0, 0}, {4, 4, 4}, true);
        sk::Rigidbody* body = Body("body", {0, 0, 0});
        // The listener sits on the body, so in the case that destroys the body it is the dying
        // object itself that still hears one last Stay.
        Listen(body->GetGameObject());
        Steps(2);
        ASSERT_EQ(journal, (Journal{"body Enter zone", "body Stay zone"}));
        // The Refs are taken while both objects are surely alive. After the steps below, the raw
        // pointers of a destroyed object may no longer be used, while a Ref can be asked whether
        // its object still exists.
        const sk::Ref<sk::GameObject> zoneObject(zone->GetGameObject()), bodyObject(body->GetGameObject());
        c.leave(*zone, *body);
        Steps(3);
        EXPECT_EQ(journal.size(), 2u + c.eventsAfter);
        // The cases share one world. Without this cleanup and the step after it, in which
        // destruction takes effect, the next case's body would also meet the old zone at the same
        // place.
        for (const auto& o : {zoneObject, bodyObject})
            if (o) sk::Destroy(o.Get());
        Steps(1);
    }
}

// Two steps give Enter and Stay, the step with the zone disabled gives nothing, and two more give
// Enter and Stay again. That silent step in the middle matters: switching off and on between two
// steps is a different situation, which this test does not cover.
TEST_F(Triggers, AColliderThatComesBackEntersAgain) {
    sk::BoxCollider* zone = StaticBox("zone", {0, 0, 0}, {4, 4, 4}, true);
    Body("body", {0, 0, 0});
    Listen(zone->GetGameObject());
    Steps(2);
    zone->SetEnabled(false);
    Steps(1);
    zone->SetEnabled(true);
    Steps(2);
    EXPECT_EQ(journal, (Journal{"zone Enter body", "zone Stay body", "zone Enter body", "zone Stay body"}));
}

TEST_F(Triggers, AHandlerThatDisablesTheOtherColliderSilencesTheRestOfThePair) {
    // Stands for game code that switches a collider off from within a trigger handler. The target
    // must be set before the first step.
    struct Closer : sk::Component {
        sk::Collider* target = nullptr;
        void OnTriggerEnter(sk::Collider&) override { target->SetEnabled(false); }
    };
    sk::BoxCollider* zone = StaticBox("zone", {0, 0, 0}, {4, 4, 4}, true);
    sk::Rigidbody* body = Body("body", {0, 0, 0});
    // Closer goes onto the zone before the logs do. A log added ahead of it could note its Enter
    // while the body's collider was still enabled, and the journal would not be empty.
    zone->GetGameObject()->AddComponent<Closer>()->target =
        body->GetGameObject()->GetComponent<sk::Collider>();
    Listen(zone->GetGameObject());
    Listen(body->GetGameObject());
    Steps(3);
    // Reading front() is fine here because the message is built only when the check fails, and
    // then the journal has an entry. Later tests use the same form.
    EXPECT_TRUE(journal.empty()) << journal.front();
}

// The nose has no Rigidbody of its own, so its events also go up to the plane, whose Rigidbody
// moves it. The child hears first, then the root, and both are told of the tower.
TEST_F(Triggers, ABodysChildTriggerReportsToTheChildAndToTheBodysRoot) {
    sk::Rigidbody* plane = Body("plane", {0, 0, 0});
    sk::GameObject* nose;
    {
        sk::Engine::BuildScope build;
        nose = sk::GameObject::Create("nose", &plane->GetTransform());
        nose->GetTransform().SetLocalPosition({0, 0, 3});
        auto* volume = nose->AddComponent<sk::SphereCollider>();
        volume->SetTrigger(true);
    }
    // The tower spans z = 3 to 4, so the nose's centre lies on its near face, while the plane's
    // sphere ends at z = 0.5. An Enter can thus only come from the nose.
    StaticBox("tower", {0, 0, 3.5f}, {1, 1, 1});  // touches the nose volume, not the plane's own sphere
    Listen(plane->GetGameObject());
    Listen(nose);
    Steps(1);
    EXPECT_EQ(journal, (Journal{"nose Enter tower", "plane Enter tower"}));
}

// Looks at the pair from both sides: the plane hears of the gate although its child made the
// contact, and the gate is told "right", not "plane", so a handler can tell which part touched it.
TEST_F(Triggers, AStaticTriggerHearsWhichMemberOfABodyTouchedIt) {
    sk::Rigidbody* plane = Body("plane", {0, 0, 0});
    {
        sk::Engine::BuildScope build;
        for (float x : {-3.0f, 3.0f}) {
            sk::GameObject* wing = sk::GameObject::Create(x < 0 ? "left" : "right", &plane->GetTransform());
            wing->GetTransform().SetLocalPosition({x, 0, 0});
            wing->AddComponent<sk::BoxCollider>();
        }
    }
    // The gate spans x = 2 to 4 and z = 0.3 to 1.3. The left wing at x = -3 and the plane's sphere
    // around the origin are out of its reach, which leaves the right wing alone.
    Listen(StaticBox("gate", {3, 0, 0.8f}, {2, 2, 1}, true)->GetGameObject());
    Listen(plane->GetGameObject());
    Steps(1);
    EXPECT_EQ(journal, (Journal{"plane Enter gate", "gate Enter right"}));
}

TEST_F(Triggers, ABodysTriggerMeetsAHeightField) {
    {
        sk::Engine::BuildScope build;
        sk::GameObject* ground = sk::GameObject::Create("ground");
        ground->GetTransform().SetPosition({-10, 0, -10});
        // Nine heights in a 3 x 3 grid with 10 units between them, starting at (-10, -10), so the
        // middle sample, 2, lies at the origin, right below the plane.
        ground->AddComponent<sk::HeightFieldCollider>(std::vector<float>{0, 1, 2, 1, 2, 3, 2, 3, 4}, 3, 3,
                                                      10.0f);
    }
    sk::Rigidbody* plane = Body("plane", {0, 5, 0});
    plane->GetGameObject()->GetComponent<sk::Collider>()->SetTrigger(true);  // crash volume: radius 0.5
    plane->SetVelocity({0, -50, 0});                                         // ground at y = 2 here
    Listen(plane->GetGameObject());
    Steps(2);  // y = 4, 3: clear of the ground
    EXPECT_TRUE(journal.empty());
    Steps(1);  // y = 2
    EXPECT_EQ(journal, (Journal{"plane Enter ground"}));
}

TEST_F(Triggers, SolidAndTriggerCollidersOfOneBodyBothWork) {
    StaticBox("ground", {0, -0.5f, 0}, {20, 1, 20});
    StaticBox("beacon", {3, 0.5f, 0}, {0.5f, 0.5f, 0.5f});
    sk::Rigidbody* truck = Body("truck", {0, 2, 0}, 1.0f, true);
    {
        sk::Engine::BuildScope build;
        // The sensor reaches 4 units from the truck's centre. At the start it is 2 above the
        // ground, and about 3.02 from the beacon's nearest edge (2.75 across, 1.25 down), so both
        // are within reach from the beginning and the ground, created first, leads the journal.
        auto* sensor = truck->GetGameObject()->AddComponent<sk::SphereCollider>(glm::vec3(0), 4.0f);
        sensor->SetTrigger(true);
    }
    Listen(truck->GetGameObject());
    // At 0.02 s a step this is two seconds, enough for the truck to drop 1.5 units and settle. The
    // ground's top is at y = 0, so a sphere of radius 0.5 comes to rest with its centre at 0.5.
    Steps(100);
    EXPECT_NEAR(truck->GetTransform().Position().y, 0.5f, 0.05f) << "the solid sphere rests on the ground";
    ASSERT_FALSE(journal.empty());
    EXPECT_EQ(journal.front(), "truck Enter ground");
    EXPECT_NE(std::find(journal.begin(), journal.end(), "truck Enter beacon"), journal.end());
}

TEST_F(Triggers, TriggersMeetingTriggersCountButStaticPairsNever) {
    sk::Rigidbody* probe = Body("probe", {0, 0, 0});
    probe->GetGameObject()->GetComponent<sk::Collider>()->SetTrigger(true);
    StaticBox("field", {0, 0, 0}, {3, 3, 3}, true);
    // Inside the field, clear of the probe: a static solid and a static trigger make no pair with it.
    StaticBox("wall", {1.2f, 0, 0}, {1, 1, 1});
    StaticBox("mark", {-1.2f, 0, 0}, {1, 1, 1}, true);
    // The wall and the mark listen too, so an event between two static colliders would show up in
    // the journal and fail the comparison.
    for (sk::GameObject* o : engine.AllObjects()) Listen(o);
    Steps(1);
    EXPECT_EQ(journal, (Journal{"probe Enter field", "field Enter probe"}));
    journal.clear();
    // From -1.2 the probe covers x = -1.7 to -0.7. It still overlaps the field, hence Stay, and
    // now lies in the mark, hence Enter, while the wall begins at 0.7.
    probe->GetTransform().SetPosition({-1.2f, 0, 0});
    Steps(1);
    EXPECT_EQ(journal,
              (Journal{"probe Stay field", "field Stay probe", "probe Enter mark", "mark Enter probe"}))
        << "a moved body's trigger meets a static trigger";
}

// The entries are grouped by body: a with z1 and z2, then b with z1 and z2. Grouping by trigger
// would give z1 its two entries first. The bodies also overlap each other, but as two solid
// colliders they raise no trigger event.
TEST_F(Triggers, EventsOfAStepComeInColliderCreationOrder) {
    Body("a", {0, 0, 0});
    StaticBox("z1", {0, 0, 0}, {2, 2, 2}, true);
    Body("b", {0, 0, 0});
    StaticBox("z2", {0, 0, 0}, {2, 2, 2}, true);
    for (sk::GameObject* o : engine.AllObjects())
        if (o->Name()[0] == 'z') Listen(o);
    Steps(1);
    EXPECT_EQ(journal, (Journal{"z1 Enter a", "z2 Enter a", "z1 Enter b", "z2 Enter b"}));
}

// Checking the volumes against one another would take 400 * 399 / 2 = 79800 pairs for the larger
// round, against the 400 that the limit allows. The smaller round shows that the limit holds in
// proportion.
TEST_F(Triggers, ABodyWithManyOverlappingVolumesCostsItsVolumesNotTheirSquare) {
    for (int volumes : {50, 400}) {
        SCOPED_TRACE(volumes);
        journal.clear();
        sk::BoxCollider* ground = StaticBox("ground", {0, -1, 0}, {20, 1, 20});
        Listen(ground->GetGameObject());
        sk::Rigidbody* plane = Body("plane", {0, 0, 0});
        {
            // Crash volumes that all overlap one another and the ground.
            sk::Engine::BuildScope build;
            for (int i = 0; i < volumes; ++i) {
                sk::GameObject* volume = sk::GameObject::Create("volume", &plane->GetTransform());
                // The offsets add up to at most 0.399, less than a volume's width of 1, so the
                // volumes keep overlapping one another.
                volume->GetTransform().SetLocalPosition({0.001f * static_cast<float>(i), 0, 0});
                volume->AddComponent<sk::BoxCollider>(glm::vec3(0), glm::vec3(1, 2, 1))->SetTrigger(true);
            }
        }
        Steps(1);
        EXPECT_EQ(std::count(journal.begin(), journal.end(), "ground Enter volume"), volumes);
        EXPECT_LE(world->TriggerPairChecks(), static_cast<size_t>(volumes));
        // A ground left over from the first round would still be listening under the same label
        // and would double the count in the second.
        sk::Destroy(ground->GetGameObject());
        sk::Destroy(plane->GetGameObject());
        Steps(1);
    }
}

// Nothing here moves by velocity: code sets a transform, and the next step has to notice the new
// place. For the static trigger it is the parent that moves, so the child's own local position
// stays as it was.
TEST_F(Triggers, TriggersMovedByCodeMeetWhatTheyNowTouch) {
    struct Case {
        const char* name;
        bool onBody;  // a volume of a body, moved within it; else a static trigger whose parent moves
    };
    for (const Case& c : {Case{"a body's volume", true}, Case{"a static trigger's parent", false}}) {
        SCOPED_TRACE(c.name);
        journal.clear();
        sk::BoxCollider* post = StaticBox("post", {0, 0, 10}, {1, 1, 1});
        sk::Rigidbody* body = Body("body", {0, 0, -10});
        // On a body the holder is the body's own object; otherwise it is a plain object without
        // collider or Rigidbody, standing at the origin, clear of the post at z = 10 and the body
        // at z = -10.
        sk::GameObject* holder = c.onBody ? body->GetGameObject() : sk::GameObject::Create("holder");
        sk::GameObject* volume;
        {
            sk::Engine::BuildScope build;
            volume = sk::GameObject::Create("volume", &holder->GetTransform());
            volume->AddComponent<sk::BoxCollider>()->SetTrigger(true);
        }
        Listen(volume);
        Steps(2);
        ASSERT_TRUE(journal.empty()) << journal.front();
        if (c.onBody)
            volume->GetTransform().SetLocalPosition({0, 0, 20});  // from z = -10 to the post at z = 10
        else
            holder->GetTransform().SetPosition({0, 0, -10});  // onto the body
        Steps(1);
        EXPECT_EQ(journal, Journal{c.onBody ? "volume Enter post" : "volume Enter body"});
        // In the first case holder and body are one object, so the list passes it to Destroy twice
        // before the step that carries the destruction out.
        for (sk::GameObject* o : {post->GetGameObject(), body->GetGameObject(), holder}) sk::Destroy(o);
        Steps(1);
    }
}

}  // namespace
