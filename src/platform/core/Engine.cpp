/*
 * Runs the game frame by frame: it owns the scene objects, modules, delayed calls, routines and
 * messages, and calls the component hooks in a fixed order. RunFrame goes from clock, input and
 * messages through fixed steps, starts, updates and delayed calls to rendering, and then carries
 * out queued destruction and a due scene switch. Hooks may add to the engine's lists while these
 * are being walked, so the loops fix their count first or work on a separate list. MarkForDestroy
 * only queues; DestroyPending runs the hooks, cuts the links and frees the memory.
 */
#include "platform/core/Engine.h"

#include <algorithm>
#include <atomic>

#include "platform/core/FixedStep.h"
#include "platform/core/Log.h"

namespace sk {
namespace {
// Which engine the static faces (Screen, Input, PlayerPrefs...) reach: one per process at a time, as the
// game runs one session at a time; nothing of the run itself lives here.
Engine* g_current = nullptr;
// The game's code, the same in every engine of the process.
void (*g_resetHook)() = nullptr;
constexpr int kMaxFixedStepsPerFrame = 8;
// Absorbs rounding in summed frame times: a call due at 1.0 still runs when the clock reads
// 0.9999999995, not one frame later.
constexpr double kTimeEpsilon = 1e-9;
}  // namespace

size_t detail::NextRunStateId() {
    static std::atomic<size_t> next{0};  // numbers kinds of state, not runs: the same in every engine
    return next++;
}

void Engine::SetResetHook(void (*hook)()) {
    g_resetHook = hook;
}

// This engine becomes current before the hook runs, so the hook can already reach it through
// Current(). previous_ keeps the engine it replaces and the destructor puts that one back, so
// nested engines must end in reverse order.
Engine::Engine() : random_(20261223u), previous_(g_current) {
    g_current = this;
    if (g_resetHook) g_resetHook();
}

Engine::~Engine() {
    pendingLoad_ = PendingLoad{};  // a preparation still running is told to stop and joined
    // Only roots are queued, since CollectHierarchy brings in their children.
    for (const auto& object : objects_)
        if (!object->transform_.Parent()) MarkForDestroy(object.get());
    DestroyPending();
    // A coroutine handle frees nothing by itself, so frames still held are destroyed by hand.
    for (auto& entry : routines_)
        if (entry.handle) entry.handle.destroy();
    routines_.clear();
    // Modules go after the objects because DestroyPending still calls them, and in reverse slot
    // order. g_current is restored last, so hooks run from here still find this engine.
    for (auto it = modules_.rbegin(); it != modules_.rend(); ++it) it->reset();
    SK_ASSERT(buildDepth_ == 0, "an engine was destroyed inside a build scope");
    g_current = previous_;
}

// Aborts when there is no engine; Exists() is the way to ask without that risk.
Engine& Engine::Current() {
    if (!g_current) {
        log::Error("no engine exists; create an sk::Engine first");
        std::abort();
    }
    return *g_current;
}
bool Engine::Exists() {
    return g_current != nullptr;
}

// The engine takes ownership. The slot fixes the position in modules_ and with it the order in
// which ForEachModule calls the modules.
void Engine::PlaceModule(ModuleSlot slot, std::unique_ptr<EngineModule> module) {
    auto& place = modules_[static_cast<size_t>(slot)];
    SK_ASSERT(!place, "a module was added to a slot that already has one");
    place = std::move(module);
}

template <class Hook>
void Engine::ForEachModule(Hook hook) {
    for (auto& m : modules_)
        if (m) hook(*m);
}

// ---- the frame ---------------------------------------------------------------------------------------

void Engine::RunFrame(float realDeltaSeconds) {
    SK_ASSERT(buildDepth_ == 0 && activationDepth_ == 0, "a frame started inside a build or an activation");
    AdvanceClock(realDeltaSeconds);

    ForEachModule([](EngineModule& m) { m.PollInput(); });
    ForEachModule([](EngineModule& m) { m.DeliverMessages(); });
    // Swapped out first, so a message posted by a handler waits for the next frame and does not
    // grow the list being walked.
    std::vector<Message> messages;
    messages.swap(messages_);
    for (const Message& msg : messages) {
        GameObject* target = GameObject::Find(msg.objectName);
        if (!target)
            log::Error("message '{}' for '{}': no active object has that name", msg.method, msg.objectName);
        else
            target->SendMessage(msg.method, msg.arg);
    }

    RunFixedSteps();

    // Starts follow the fixed steps, so a component that starts here can get its first Update in
    // this frame but no FixedUpdate before the next.
    RunStarts();
    ForEachLiveComponent([](Component& c) { c.Update(); });
    RunInvokes();
    RunRoutines(false);
    ForEachModule([](EngineModule& m) { m.AfterRoutines(); });

    ForEachLiveComponent([](Component& c) { c.LateUpdate(); });
    ForEachModule([](EngineModule& m) { m.Render(); });
    RunGuiPasses();

    // This second pass resumes only routines waiting for the end of the frame, after rendering and
    // the GUI passes.
    RunRoutines(true);
    // Queued destruction waits until the frame's hooks and routines have run. The scene switch
    // comes after it and clears the old scene with a DestroyPending of its own.
    DestroyPending();
    AdvancePendingLoad();
    ForEachModule([](EngineModule& m) { m.EndFrame(); });
}

void Engine::AdvancePendingLoad() {
    // A negative index means that no load is waiting.
    if (pendingLoad_.index < 0) return;
    PendingLoad& load = pendingLoad_;
    // Preparing fills the first 0.9 of the progress, so half done shows 0.45; the rest is added
    // after the switch. max keeps the value from going backwards.
    if (load.operation && load.preparation)
        load.operation->progress = std::max(load.operation->progress, 0.9f * load.preparation->Fraction());
    // LoadScene waits 0 frames and switches at the end of the current one. LoadSceneAsync waits 1:
    // asked for in frame 10, it switches at the end of frame 11 at the earliest.
    if (load.framesToWait > 0) {
        --load.framesToWait;
        if (!load.preparation && load.operation) load.operation->progress = 0.9f;
        return;
    }
    // With waitForPreparations_ set, Ready() is not asked, so the frame of the switch depends only
    // on framesToWait.
    if (load.preparation && !waitForPreparations_ && !load.preparation->Ready()) return;
    // The request is moved out and the slot emptied before the switch, because a builder or
    // callback may ask for another load, which must stay in the slot. `load` refers to that slot
    // and is of no use from here on.
    PendingLoad due = std::move(pendingLoad_);
    pendingLoad_ = PendingLoad{};
    PreparedData prepared = due.preparation ? due.preparation->Take() : nullptr;
    if (due.operation) due.operation->progress = std::max(due.operation->progress, 0.9f);
    SwitchScene(due.index, std::move(prepared));
    if (due.operation) {
        due.operation->progress = 1.0f;
        due.operation->isDone = true;
        for (auto& callback : due.operation->completed) callback();
    }
}

void Engine::AdvanceClock(float realDeltaSeconds) {
    // A negative step counts as 0 and a stall is cut: with a maximum of 0.1, a frame of 2 s
    // advances the clock by 0.1. A timeScale of 0 stops `time` while unscaledTime goes on.
    const float unscaled = std::clamp(realDeltaSeconds, 0.0f, time_.maximumDeltaTime);
    time_.unscaledDeltaTime = unscaled;
    time_.deltaTime = unscaled * time_.timeScale;
    time_.unscaledTime += unscaled;
    time_.time += time_.deltaTime;
    ++time_.frameCount;
}

template <class Hook>
void Engine::ForEachLiveComponent(Hook hook) {
    // Walks by index up to the count at entry. A hook may append components, which can move the
    // vector's storage and would break an iterator; the newcomers wait for the next walk.
    const size_t count = components_.size();
    for (size_t i = 0; i < count; ++i) {
        Component* c = components_[i];
        if (c && c->started_ && c->IsActiveAndEnabled()) {
            SK_ASSERT(c->awoken_ && !c->owner_->destroyPending_,
                      "a frame hook reached a component of a destroyed object");
            hook(*c);
        }
    }
}

void Engine::RunFixedSteps() {
    // Works on scaled time. What the plan leaves over is kept in fixedAccumulator and added to the
    // next frame's deltaTime.
    const FixedStepPlan plan = PlanFixedSteps(time_.fixedAccumulator + time_.deltaTime, time_.fixedDeltaTime,
                                              kMaxFixedStepsPerFrame);
    time_.fixedAccumulator = plan.leftover;
    for (int step = 0; step < plan.steps; ++step) {
        // Stays set through FixedUpdate, the physics step and what the modules do after it.
        time_.inFixedStep = true;
        ForEachLiveComponent([](Component& c) { c.FixedUpdate(); });
        ForEachModule([this](EngineModule& m) { m.PhysicsStep(time_.fixedDeltaTime); });
        ForEachModule([](EngineModule& m) { m.AfterPhysicsStep(); });
        time_.inFixedStep = false;
    }
}

// A component added by a Start lies past the count and waits for the next frame. One that is
// disabled or inactive stays unstarted and is looked at again each frame.
void Engine::RunStarts() {
    const size_t count = components_.size();
    for (size_t i = 0; i < count; ++i) {
        Component* c = components_[i];
        if (c && c->awoken_ && !c->started_ && c->IsActiveAndEnabled()) {
            SK_ASSERT(!c->owner_->destroyPending_, "a component of a destroyed object is about to start");
            c->started_ = true;
            c->Start();
        }
    }
}

// OnGUI runs twice a frame, once for each pass, so work meant to happen once per frame does not
// belong in it.
void Engine::RunGuiPasses() {
    for (GuiPass pass : {GuiPass::Layout, GuiPass::Repaint}) {
        ForEachModule([pass](EngineModule& m) { m.BeginGuiPass(pass); });
        ForEachLiveComponent([](Component& c) { c.OnGUI(); });
        ForEachModule([pass](EngineModule& m) { m.EndGuiPass(pass); });
    }
}

// ---- objects and components ----------------------------------------------------------------------------

GameObject* Engine::NewObject(const std::string& name) {
    // The engine owns the object; the pointer holds until DestroyPending removes it.
    objects_.push_back(std::unique_ptr<GameObject>(new GameObject(name, activeSceneId_)));
    return objects_.back().get();
}

// Leaves out objects whose destruction has begun; those that are only queued are still listed.
std::vector<GameObject*> Engine::AllObjects() const {
    std::vector<GameObject*> all;
    all.reserve(objects_.size());
    for (const auto& object : objects_)
        if (!object->destroyPending_) all.push_back(object.get());
    return all;
}

// Stores a plain pointer for the frame loops. The object's own components_ owns the component, so
// both lists must drop it together.
void Engine::Adopt(Component* component) {
    components_.push_back(component);
}

void Engine::EndBuild() {
    SK_ASSERT(buildDepth_ > 0, "a build scope closed that was never opened");
    // Only the outermost scope activates, so components wake after everything built inside it
    // exists.
    if (--buildDepth_ > 0) return;
    std::vector<GameObject*> pending;
    // Swapped out so that a build opened by one of these hooks collects into a fresh list.
    pending.swap(pendingActivation_);
    for (GameObject* object : pending) {
        if (!object->activeInHierarchy_ || object->destroyPending_) continue;
        // The size is read again each round because Awake may add components to the same object.
        for (size_t i = 0; i < object->components_.size(); ++i) ActivateComponent(*object->components_[i]);
    }
}

void Engine::ActivateComponent(Component& c) {
    SK_ASSERT(c.owner_, "a component without an object was activated");
    // An object being destroyed stays down even if a disable or destroy hook switches it back on.
    if (c.destroyPending_ || c.owner_->destroyPending_ || !c.owner_->activeInHierarchy_) return;
    // Awake runs once in a component's life, even if it is disabled. The flag is set first, so a
    // nested activation from inside the hook does not run it again.
    if (!c.awoken_) {
        c.awoken_ = true;
        c.Awake();
    }
    // Tested afresh because Awake may have switched off the component or its object.
    if (c.enabled_ && !c.enableApplied_ && c.owner_->activeInHierarchy_ && !c.destroyPending_) {
        c.enableApplied_ = true;
        c.OnEnable();
    }
}

void Engine::DeactivateComponent(Component& c) {
    // Keeps the hooks paired: without an OnEnable in force there is no OnDisable. Clearing the
    // flag before the hook makes a nested call do nothing.
    if (!c.enableApplied_) return;
    SK_ASSERT(c.awoken_, "a component was enabled without waking");
    c.enableApplied_ = false;
    c.OnDisable();
}

// Only queues. destroyPending_ stays false until DestroyPending takes the object up, so it can
// still receive hooks for the rest of the frame.
void Engine::MarkForDestroy(GameObject* object) {
    if (object->destroyPending_) return;
    destroyQueue_.push_back(object);
}

void Engine::MarkForDestroy(Component* component) {
    if (component->destroyPending_) return;
    componentDestroyQueue_.push_back(component);
}

// Marks as it collects: an object queued twice, or under another queued root, is destroyed once.
void Engine::CollectHierarchy(GameObject* object, std::vector<GameObject*>& out) {
    if (object->destroyPending_) return;
    object->destroyPending_ = true;
    // Parents are listed before their children, so their hooks run first.
    out.push_back(object);
    for (Transform* child : object->GetTransform().Children()) CollectHierarchy(child->Owner(), out);
}

// Repeats until both queues are empty, because the hooks may queue more. For objects each stage
// finishes for the whole group before the next begins: all OnDisable hooks, then OnDestroy, then
// the modules, then unlinking and freeing. A hook can therefore still reach other objects of its
// group.
void Engine::DestroyPending() {
    while (!destroyQueue_.empty() || !componentDestroyQueue_.empty()) {
        std::vector<Component*> components;
        components.swap(componentDestroyQueue_);
        for (Component* c : components) DestroyComponentNow(c);

        std::vector<GameObject*> roots;
        roots.swap(destroyQueue_);
        std::vector<GameObject*> doomed;
        for (GameObject* root : roots) CollectHierarchy(root, doomed);
        for (GameObject* object : doomed)
            for (auto& c : object->components_) DeactivateComponent(*c);
        for (GameObject* object : doomed) {
            for (auto& c : object->components_) {
                SK_ASSERT(!c->destroyPending_, "a component is destroyed twice");
                c->destroyPending_ = true;
                CancelInvokes(c.get(), nullptr);
                StopRoutinesOf(c.get());
                if (c->awoken_) c->OnDestroy();
            }
        }
        for (GameObject* object : doomed)
            ForEachModule([object](EngineModule& m) { m.OnObjectDestroyed(*object); });
        // Must come before objects_ is trimmed: this list holds plain pointers, and the test reads
        // each component, which is freed along with its object.
        std::erase_if(components_, [](Component* c) { return c && c->destroyPending_; });
        for (GameObject* object : doomed) {
            Transform& t = object->transform_;
            // Only a parent that stays needs its child list edited; a parent in the doomed group
            // clears its own below.
            if (t.parent_ && !t.parent_->owner_->destroyPending_) std::erase(t.parent_->children_, &t);
            t.parent_ = nullptr;
            t.children_.clear();
        }
        std::erase_if(objects_, [](const std::unique_ptr<GameObject>& o) { return o->destroyPending_; });
    }
    std::erase(components_, nullptr);
}

void Engine::DestroyComponentNow(Component* c) {
    if (c->destroyPending_) return;
    DeactivateComponent(*c);
    c->destroyPending_ = true;
    CancelInvokes(c, nullptr);
    StopRoutinesOf(c);
    if (c->awoken_) c->OnDestroy();
    std::erase(components_, c);
    // This frees the component, so it comes last and `c` must not be used afterwards.
    std::erase_if(c->owner_->components_, [c](const std::unique_ptr<Component>& p) { return p.get() == c; });
}

// ---- delayed calls ---------------------------------------------------------------------------------------

void Engine::ScheduleInvoke(Component* owner, const std::string& method, float delay, float repeat) {
    // The name is checked now, so a misspelt one is reported where it is scheduled and not when it
    // falls due.
    if (!owner->Methods().Has(method)) {
        log::Error("{} on '{}': cannot schedule unknown method '{}'", owner->ClassName(),
                   owner->GetGameObject()->Name(), method);
        return;
    }
    // A negative delay counts as 0; at time 5 a delay of 2 falls due at 7. The rising order number
    // settles ties and identifies the entry in RunInvokes.
    invokes_.push_back(
        {Ref<Component>(owner), method, time_.time + std::max(0.0f, delay), repeat, nextOrder_++});
}

void Engine::CancelInvokes(const Component* owner, const std::string* method) {
    std::erase_if(invokes_, [&](const InvokeEntry& e) {
        Component* c = e.owner.Get();
        // Entries whose owner no longer exists are dropped in passing.
        return !c || (c == owner && (!method || e.method == *method));
    });
}

bool Engine::HasInvoke(const Component* owner, const std::string& method) const {
    return std::any_of(invokes_.begin(), invokes_.end(),
                       [&](const InvokeEntry& e) { return e.owner.Get() == owner && e.method == method; });
}

// Calls what is due, by due time and then by order of scheduling. It walks copies and finds each
// live entry again by its order number, because a called method may add or cancel entries and so
// move the list. A call scheduled with no delay from here runs in the next frame.
void Engine::RunInvokes() {
    std::vector<InvokeEntry> due;
    for (const InvokeEntry& e : invokes_)
        if (e.due <= time_.time + kTimeEpsilon) due.push_back(e);
    if (due.empty()) return;
    std::sort(due.begin(), due.end(), [](const InvokeEntry& a, const InvokeEntry& b) {
        return a.due != b.due ? a.due < b.due : a.order < b.order;
    });
    for (const InvokeEntry& d : due) {
        auto it = std::find_if(invokes_.begin(), invokes_.end(),
                               [&](const InvokeEntry& e) { return e.order == d.order; });
        if (it == invokes_.end()) continue;  // cancelled by an earlier call of this frame
        Component* owner = it->owner.Get();
        if (!owner || owner->destroyPending_) {
            invokes_.erase(it);
            continue;
        }
        // Updated or removed before the call, so the method can cancel or reschedule itself. The
        // interval counts from the old due time, so lateness does not add up: due 1.0 with repeat
        // 0.5, run at 1.2, is next due at 1.5. An entry runs at most once a frame, even when
        // several intervals late.
        if (it->repeat > 0.0f)
            it->due += it->repeat;
        else
            invokes_.erase(it);
        SK_ASSERT(!owner->owner_->destroyPending_,
                  "a delayed call reached a component of a destroyed object");
        owner->CallMethod(d.method);
    }
}

// ---- routines --------------------------------------------------------------------------------------------

uint64_t Engine::StartRoutine(Component* owner, Routine routine) {
    // Release hands over the coroutine frame, so each path from here must store or destroy it. A
    // result of 0 means that nothing was started.
    Routine::Handle handle = routine.Release();
    if (!handle) return 0;
    if (!owner->GetGameObject()->ActiveInHierarchy()) {
        log::Error("{} on '{}': a routine cannot start while the object is inactive", owner->ClassName(),
                   owner->GetGameObject()->Name());
        handle.destroy();
        return 0;
    }
    const uint64_t id = nextRoutineId_++;
    routines_.push_back({id, Ref<Component>(owner), handle});
    // The routine is resumed at once, before the caller has its id, and may even finish here.
    Resume(routines_.back());
    return id;
}

bool Engine::Resume(RoutineEntry& entry) {
    Routine::Handle handle = entry.handle;
    // Cleared so that a suspension that sets no new wait is due again at the next ordinary pass.
    handle.promise().kind = WaitKind::None;
    const uint64_t id = entry.id;
    // A stack, because a running routine may start another one, which is resumed inside it.
    // StopRoutine looks here to see which frames cannot be destroyed yet.
    running_.push_back(id);
    handle.resume();  // may push to routines_, so `entry` must not be used after this
    running_.pop_back();
    auto it =
        std::find_if(routines_.begin(), routines_.end(), [id](const RoutineEntry& e) { return e.id == id; });
    const bool stopped = std::find(stopRequested_.begin(), stopRequested_.end(), id) != stopRequested_.end();
    if (handle.done() || stopped) {
        if (handle.done() && handle.promise().failure) log::Error("a routine ended with an exception");
        handle.destroy();
        // The entry is only emptied, since erasing it would shift the positions RunRoutines is
        // walking; that method removes it at the end of its pass.
        if (it != routines_.end()) it->handle = nullptr;
        std::erase(stopRequested_, id);
        return false;
    }
    return true;
}

void Engine::StopRoutine(uint64_t id) {
    // An id that is unknown or already finished matches nothing and is ignored.
    for (RoutineEntry& e : routines_) {
        if (e.id != id || !e.handle) continue;
        if (std::find(running_.begin(), running_.end(), id) != running_.end()) {
            stopRequested_.push_back(id);  // destroyed once it suspends
        } else {
            e.handle.destroy();
            e.handle = nullptr;
        }
    }
}

void Engine::StopRoutinesOf(const Component* owner) {
    std::vector<uint64_t> ids;
    for (const RoutineEntry& e : routines_)
        if (e.handle && e.owner.Get() == owner) ids.push_back(e.id);
    for (uint64_t id : ids) StopRoutine(id);
}

// Called twice a frame: `false` serves each kind of wait except EndOfFrame, `true` serves that one
// alone. Routines started during the pass lie past the count and wait for a later pass.
void Engine::RunRoutines(bool endOfFrame) {
    const size_t count = routines_.size();
    for (size_t i = 0; i < count; ++i) {
        if (!routines_[i].handle) continue;
        Component* owner = routines_[i].owner.Get();
        // An inactive object ends its routines rather than pausing them. Disabling only the
        // component does not, as Enabled() is not asked here.
        if (!owner || owner->destroyPending_ || !owner->GetGameObject()->ActiveInHierarchy()) {
            routines_[i].handle.destroy();
            routines_[i].handle = nullptr;
            continue;
        }
        const Routine::promise_type& p = routines_[i].handle.promise();
        bool due = false;
        switch (p.kind) {
            case WaitKind::EndOfFrame:
                due = endOfFrame;
                break;
            case WaitKind::None:
                due = !endOfFrame;
                break;
            // GameTime stands still while timeScale is 0; RealTime below goes on.
            case WaitKind::GameTime:
                due = !endOfFrame && time_.time + kTimeEpsilon >= p.until;
                break;
            case WaitKind::RealTime:
                due = !endOfFrame && time_.unscaledTime + kTimeEpsilon >= p.until;
                break;
            case WaitKind::NextFrame:
                due = !endOfFrame && time_.frameCount > p.frame;
                break;
            case WaitKind::Operation:
                // A missing operation, like a missing condition below, counts as met, so the
                // routine does not wait for ever.
                due = !endOfFrame && (!p.operation || p.operation->isDone);
                break;
            case WaitKind::Condition:
                due = !endOfFrame && (!p.condition || p.condition());
                break;
        }
        if (due) Resume(routines_[i]);
    }
    std::erase_if(routines_, [](const RoutineEntry& e) { return !e.handle; });
}

// ---- messages, scenes
// --------------------------------------------------------------------------------------

void Engine::PostMessage(const std::string& objectName, const std::string& method, const std::string& arg) {
    messages_.push_back({objectName, method, arg});
}

void Engine::RegisterScene(const std::string& name, std::function<void()> build) {
    // A plain scene is stored as a prepared one without a prepare step, so one path switches both.
    RegisterPreparedScene(name, nullptr, [build = std::move(build)](void*) { build(); });
}

void Engine::RegisterPreparedScene(const std::string& name, PrepareStep prepare,
                                   std::function<void(void*)> build) {
    // The first registration stays in force.
    if (SceneIndex(name) >= 0) {
        log::Error("scene '{}' is registered twice", name);
        return;
    }
    // The position in this list is the build index that LoadScene takes.
    scenes_.push_back({name, std::move(prepare), std::move(build)});
}

int Engine::SceneIndex(const std::string& name) const {
    for (size_t i = 0; i < scenes_.size(); ++i)
        if (scenes_[i].name == name) return static_cast<int>(i);
    return -1;
}

bool Engine::LoadScene(const std::string& name) {
    const int index = SceneIndex(name);
    if (index < 0) {
        log::Error("cannot load scene '{}': no scene has that name", name);
        return false;
    }
    return LoadScene(index);
}

bool Engine::LoadScene(int buildIndex) {
    if (buildIndex < 0 || buildIndex >= static_cast<int>(scenes_.size())) {
        log::Error("cannot load scene {}: build positions are 0 to {}", buildIndex, scenes_.size() - 1);
        return false;
    }
    // Only records the request; AdvancePendingLoad switches at the end of the frame. A later
    // request replaces this one, so the last one wins.
    pendingLoad_ = {buildIndex, 0, nullptr, nullptr};
    return true;
}

std::shared_ptr<AsyncOperation> Engine::LoadSceneAsync(const std::string& name) {
    const int index = SceneIndex(name);
    if (index < 0) log::Error("cannot load scene '{}': no scene has that name", name);
    // An unknown name goes on as -1, so the caller still gets an operation, one already done.
    return LoadSceneAsync(index);
}

std::shared_ptr<AsyncOperation> Engine::LoadSceneAsync(int buildIndex) {
    auto operation = std::make_shared<AsyncOperation>();
    if (buildIndex < 0 || buildIndex >= static_cast<int>(scenes_.size())) {
        log::Error("cannot load scene {} in the background: no such build position", buildIndex);
        operation->isDone = true;  // nothing will happen; waiting on it must not hang
        return operation;
    }
    const SceneEntry& scene = scenes_[buildIndex];
    pendingLoad_ = PendingLoad{};  // a preparation this load replaces is stopped first
    pendingLoad_ = {buildIndex, 1, operation,
                    scene.prepare ? std::make_shared<ScenePreparation>(scene.prepare()) : nullptr};
    return operation;
}

void Engine::LoadSceneNow(const std::string& name) {
    const int index = SceneIndex(name);
    if (index < 0) {
        log::Error("cannot load scene '{}': no scene has that name", name);
        return;
    }
    // Unlike LoadScene this switches inside the call, so pointers to objects of the old scene are
    // invalid when it returns.
    SwitchScene(index);
}

void Engine::SwitchScene(int index, PreparedData prepared) {
    const SceneEntry& scene = scenes_[index];
    // Only roots are asked whether they survive; a child stays or goes with its root. The old
    // scene is gone completely before the new one is built.
    for (const auto& object : objects_)
        if (!object->transform_.Parent() && !object->survivesSceneChange_) MarkForDestroy(object.get());
    DestroyPending();
    // A direct load prepares here, where its builder would have done the same work.
    if (!prepared && scene.prepare) {
        PreparationProgress progress;
        prepared = scene.prepare()(progress);
    }
    // Raised before the build because NewObject stamps each object with this id.
    ++activeSceneId_;
    activeSceneName_ = scenes_[index].name;
    activeSceneIndex_ = index;
    log::Info("scene '{}' (build position {})", activeSceneName_, index);
    // Holds back activation until the builder has returned, so Awake finds the scene complete.
    BuildScope scope;
    scene.build(prepared.get());
}

}  // namespace sk
