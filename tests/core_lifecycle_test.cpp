/*
 * Pins down when the engine calls component hooks and in what order. Recorder components write
 * each hook as label.Hook into a journal that the test owns, and the tests step the engine by hand
 * and compare the text. They cover frame order, deferred building, activation through the
 * hierarchy, destruction at the end of a frame, and calls and messages sent by name. A journal is
 * declared before its engine because hooks still run while the engine is torn down.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "support/Recorder.h"

namespace {

using Journal = std::vector<std::string>;
constexpr float kFrame = 1.0f / 60.0f;

// Keeps the entries that end in one of the given hooks, in journal order. The match is by suffix,
// so asking for "Update" would also bring in FixedUpdate and LateUpdate, and an entry that fits
// two of the names would be listed twice.
std::vector<std::string> Only(const Journal& j, const std::vector<std::string>& hooks) {
    std::vector<std::string> out;
    for (const auto& entry : j)
        for (const auto& h : hooks)
            if (entry.size() >= h.size() && entry.compare(entry.size() - h.size(), h.size(), h) == 0)
                out.push_back(entry);
    return out;
}

// Sets the journal after the component has been added. Within a BuildScope the hooks wait for
// that, so Awake and OnEnable are recorded; without one they may have run already, and tests that
// call it that way do not look for them.
test::Recorder* AddRecorder(sk::GameObject* o, Journal& j, const std::string& label) {
    auto* r = o->AddComponent<test::Recorder>();
    r->journal = &j;
    r->label = label;
    return r;
}

TEST(Lifecycle, HooksRunInFrameOrderAndStartOnlyOnce) {
    Journal j;  // outlives the engine, whose teardown still reports hooks
    sk::Engine engine;
    {
        sk::Engine::BuildScope build;
        AddRecorder(sk::GameObject::Create("a"), j, "a");
    }
    // Both hooks have run when the scope closes, before the first frame.
    EXPECT_EQ(j, (Journal{"a.Awake", "a.OnEnable"}));
    j.clear();
    engine.RunFrame(0.02f);  // exactly one fixed step
    EXPECT_EQ(j, (Journal{"a.Start", "a.Update", "a.LateUpdate"}))
        << "a component's first frame has no fixed step: Start comes after the fixed steps";
    j.clear();
    engine.RunFrame(0.02f);
    // The same 0.02 s frame now shows its fixed step, ahead of Update, and Start does not come
    // again.
    EXPECT_EQ(j, (Journal{"a.FixedUpdate", "a.Update", "a.LateUpdate"}));
    j.clear();
    engine.RunFrame(0.0f);
    EXPECT_EQ(j, (Journal{"a.Update", "a.LateUpdate"})) << "no scaled time, no fixed step";
}

TEST(Lifecycle, BuildScopeDefersHooksUntilFieldsAreSet) {
    Journal j;  // outlives the engine, whose teardown still reports hooks
    sk::Engine engine;
    std::string seenLabel;
    // Copies its value out in Awake, so the text seen tells whether the field was set by then.
    struct Reader : sk::Component {
        std::string* seen = nullptr;
        std::string value;
        void Awake() override { *seen = value; }
    };
    {
        sk::Engine::BuildScope build;
        // At this point the seen pointer is still null, and Awake writes through it; the scope is
        // what keeps Awake from running here.
        auto* r = sk::GameObject::Create("x")->AddComponent<Reader>();
        r->seen = &seenLabel;
        r->value = "set by the builder";
    }
    EXPECT_EQ(seenLabel, "set by the builder");
}

// One way of switching things on and off, with the hooks the child's recorder must report for it.
struct ActivationCase {
    const char* name;
    std::function<void(sk::GameObject* parent, sk::GameObject* child, test::Recorder* childRec)> act;
    Journal expected;
};

class Activation : public ::testing::TestWithParam<ActivationCase> {};

TEST_P(Activation, EnableAndDisableFollowActiveInHierarchy) {
    Journal j;  // outlives the engine, whose teardown still reports hooks
    sk::Engine engine;
    sk::GameObject *parent, *child;
    test::Recorder* rec;
    {
        sk::Engine::BuildScope build;
        parent = sk::GameObject::Create("parent");
        child = sk::GameObject::Create("child", &parent->GetTransform());
        rec = AddRecorder(child, j, "c");
    }
    engine.RunFrame(kFrame);
    // Drops the hooks of the build and the first frame, leaving those that the action causes.
    j.clear();
    // No frame follows, so the enable and disable hooks have to run inside the calls themselves.
    GetParam().act(parent, child, rec);
    EXPECT_EQ(Only(j, {"Awake", "OnEnable", "OnDisable"}), GetParam().expected);
}

void PrintTo(const ActivationCase& c, std::ostream* os) {
    *os << c.name;
}

INSTANTIATE_TEST_SUITE_P(Cases, Activation,
                         ::testing::Values(ActivationCase{"ParentOff",
                                                          [](auto* p, auto*, auto*) { p->SetActive(false); },
                                                          {"c.OnDisable"}},
                                           ActivationCase{"ParentOffOn",
                                                          [](auto* p, auto*, auto*) {
                                                              // The child's own flag is untouched; it goes off and
                                                              // on because activity is taken from the whole chain
                                                              // of parents.
                                                              p->SetActive(false);
                                                              p->SetActive(true);
                                                          },
                                                          {"c.OnDisable", "c.OnEnable"}},
                                           ActivationCase{"ChildOffThenParentOffOn",
                                                          [](auto* p, auto* c, auto*) {
                                                              // The child reports its one OnDisable here. With its
                                                              // own flag off, switching the parent changes nothing
                                                              // for it, so there is no OnEnable at the end.
                                                              c->SetActive(false);
                                                              p->SetActive(false);
                                                              p->SetActive(true);
                                                          },
                                                          {"c.OnDisable"}},
                                           ActivationCase{"ComponentDisabledThenEnabled",
                                                          [](auto*, auto*, auto* r) {
                                                              r->SetEnabled(false);
                                                              r->SetEnabled(true);
                                                          },
                                                          {"c.OnDisable", "c.OnEnable"}},
                                           ActivationCase{"DisabledComponentIgnoresObjectToggle",
                                                          [](auto* p, auto*, auto* r) {
                                                              // The component is already disabled when the object
                                                              // goes off, so it is not told twice, and switching
                                                              // the object on again does not enable it.
                                                              r->SetEnabled(false);
                                                              p->SetActive(false);
                                                              p->SetActive(true);
                                                          },
                                                          {"c.OnDisable"}},
                                           ActivationCase{"ReparentUnderInactive",
                                                          [](auto* p, auto* c, auto*) {
                                                              auto* off = sk::GameObject::Create("off");
                                                              // Switched off before the child moves in, so the
                                                              // move alone is what makes the child inactive.
                                                              off->SetActive(false);
                                                              c->GetTransform().SetParent(
                                                                  &off->GetTransform());
                                                              (void)p;
                                                          },
                                                          {"c.OnDisable"}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Lifecycle, ObjectCreatedInactiveAwakensOnFirstActivation) {
    Journal j;  // outlives the engine, whose teardown still reports hooks
    sk::Engine engine;
    sk::GameObject* o;
    {
        sk::Engine::BuildScope build;
        o = sk::GameObject::Create("late");
        // Inactive before the scope closes, so the end of the build does not wake the recorder.
        o->SetActive(false);
        AddRecorder(o, j, "l");
    }
    engine.RunFrame(kFrame);
    // Even a full frame leaves a never activated object without hooks.
    EXPECT_TRUE(j.empty());
    o->SetActive(true);
    engine.RunFrame(kFrame);
    // The first activation catches up on Awake and OnEnable, then Start.
    EXPECT_EQ(Only(j, {"Awake", "OnEnable", "Start"}), (Journal{"l.Awake", "l.OnEnable", "l.Start"}));
    j.clear();
    // Switching off and on again does cause OnDisable and OnEnable, so the filter below asks just
    // for the two hooks that must not repeat.
    o->SetActive(false);
    o->SetActive(true);
    engine.RunFrame(kFrame);
    EXPECT_EQ(Only(j, {"Awake", "Start"}), Journal{}) << "Awake and Start run once per component";
}

TEST(Lifecycle, DestroyTakesEffectAtTheEndOfTheFrame) {
    Journal j;  // outlives the engine, whose teardown still reports hooks
    sk::Engine engine;
    sk::GameObject *parent, *child;
    {
        sk::Engine::BuildScope build;
        parent = sk::GameObject::Create("parent");
        child = sk::GameObject::Create("child", &parent->GetTransform());
        AddRecorder(child, j, "c");
    }
    // Destroys its victim during Update and looks the child up by name straight afterwards, while
    // the frame is still running.
    struct Destroyer : sk::Component {
        sk::GameObject* victim = nullptr;
        bool* stillThere = nullptr;
        void Update() override {
            // Does nothing until a victim is set, and again once the victim has been dealt with.
            if (!victim) return;
            sk::Destroy(victim);
            *stillThere = sk::GameObject::Find("child") != nullptr;
            // Forgets the pointer, since the object will be gone in later frames.
            victim = nullptr;
        }
    };
    bool stillThere = false;
    auto* d = sk::GameObject::Create("destroyer")->AddComponent<Destroyer>();
    d->victim = parent;
    d->stillThere = &stillThere;
    // A Ref turns false once its object is destroyed, where a plain pointer would dangle and could
    // not be tested.
    sk::Ref<sk::GameObject> childRef(child);
    engine.RunFrame(kFrame);
    EXPECT_FALSE(childRef) << "the child goes with its parent";
    EXPECT_EQ(sk::GameObject::Find("parent"), nullptr);
    // The child was never destroyed by name, yet it gets both hooks, with OnDisable first.
    EXPECT_EQ(Only(j, {"OnDisable", "OnDestroy"}), (Journal{"c.OnDisable", "c.OnDestroy"}));
    // The destroying frame still saw the objects: Find returned them during Update.
    EXPECT_TRUE(stillThere);
}

TEST(Lifecycle, UnknownMethodNameIsReportedNotDropped) {
    Journal j;  // outlives the engine, whose teardown still reports hooks
    sk::Engine engine;
    test::Recorder* rec = AddRecorder(sk::GameObject::Create("o"), j, "o");
    // The error list is shared, so it is emptied to let the count below cover this test's calls
    // alone.
    sk::log::ClearErrors();
    // The bad name is reported at the call: no frame runs here, so the 0.1 s delay never passes.
    rec->Invoke("NoSuchMethod", 0.1f);
    EXPECT_FALSE(rec->IsInvoking("NoSuchMethod"));
    EXPECT_FALSE(rec->CallMethod("AlsoMissing"));
    rec->GetGameObject()->SendMessage("Nobody");
    // One error for each of the three calls, in the order they were made, with the missing name in
    // the text.
    ASSERT_EQ(sk::log::Errors().size(), 3u);
    EXPECT_NE(sk::log::Errors()[0].find("NoSuchMethod"), std::string::npos);
    EXPECT_NE(sk::log::Errors()[1].find("AlsoMissing"), std::string::npos);
    EXPECT_NE(sk::log::Errors()[2].find("Nobody"), std::string::npos);
}

TEST(Messages, DeliveredByNameOnTheNextFrame) {
    Journal j;  // outlives the engine, whose teardown still reports hooks
    sk::Engine engine;
    AddRecorder(sk::GameObject::Create("Bridge"), j, "b");
    // Addressed by object name and method name; the text after them is passed on as the argument.
    engine.PostMessage("Bridge", "Echo", "hello");
    // Posting just queues the message, so nothing has arrived before a frame runs.
    EXPECT_TRUE(Only(j, {"Echo:hello"}).empty());
    engine.RunFrame(kFrame);
    EXPECT_EQ(Only(j, {"Echo:hello"}), Journal{"b.Echo:hello"});
    sk::log::ClearErrors();
    // With no object of that name, the message ends as one logged error once the frame has run.
    engine.PostMessage("Nobody", "Echo", "x");
    engine.RunFrame(kFrame);
    EXPECT_EQ(sk::log::Errors().size(), 1u);
}

// Queued twice, or queued under a parent queued in the same frame: disabled and destroyed once either way.
TEST(Lifecycle, AnObjectQueuedForDestructionMoreThanOnceIsDestroyedOnce) {
    Journal j;  // outlives the engine, whose teardown still reports hooks
    sk::Engine engine;
    sk::GameObject* parent = sk::GameObject::Create("parent");
    sk::GameObject* child = sk::GameObject::Create("child", &parent->GetTransform());
    AddRecorder(parent, j, "p");
    AddRecorder(child, j, "c");
    sk::GameObject* twice = sk::GameObject::Create("twice");
    AddRecorder(twice, j, "t");
    // Lets the objects start normally, so that the journal can be cleared down to the hooks of
    // their end.
    engine.RunFrame(kFrame);
    j.clear();

    // The child is queued first and then comes up again through its parent, while the third object
    // is queued twice by itself.
    sk::Destroy(child);
    sk::Destroy(parent);
    sk::Destroy(twice);
    sk::Destroy(twice);
    engine.RunFrame(kFrame);
    const Journal ends = Only(j, {"OnDisable", "OnDestroy"});
    // Counts each hook by its full label, so a double call shows up even if another object's hook
    // is absent.
    for (const char* label : {"p", "c", "t"}) {
        for (const char* hook : {".OnDisable", ".OnDestroy"})
            EXPECT_EQ(std::count(ends.begin(), ends.end(), std::string(label) + hook), 1) << label << hook;
    }
    // The three objects were the engine's whole population, so none may be left.
    EXPECT_TRUE(engine.AllObjects().empty());
}

}  // namespace
