// The engine: owns the scene objects, the clock, delayed calls, routines, scenes and modules, and runs
// one frame at a time (RunFrame), so a desktop loop and a browser's animation callback drive it alike.
//
// Order of one frame:
//  (1) modules poll input and deliver outside messages; queued messages by name are delivered
// (each module hook runs for the modules in slot order, ModuleSlot in Module.h)
//  (2) fixed steps of 0.02 s of scaled time: FixedUpdate hooks, a physics step, trigger events
//  (3) Start of new components, Update hooks; due delayed calls and routines; tween runs
//  (4) LateUpdate hooks  (5) render  (6) UI passes (layout, repaint), each calling OnGUI
//  (7) end-of-frame routine waits, destruction, a pending scene switch
//
// Everything of one run lives here or in a module the engine owns: modules in typed slots, the component
// registries, and per-run state of the engine layer (screen, store binding, UI pass, ...) through RunState.
// Creating an engine first runs the game's reset hook, so the game's own statics start blank as well.
#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/core/Assert.h"
#include "platform/core/AsyncOperation.h"
#include "platform/core/GameObject.h"
#include "platform/core/Module.h"
#include "platform/core/Registry.h"
#include "platform/core/RunState.h"
#include "platform/core/ScenePreparation.h"

namespace sk {

struct TimeState {
    double time = 0.0;          // scaled game clock
    double unscaledTime = 0.0;  // real clock since start
    float deltaTime = 0.0f;
    float unscaledDeltaTime = 0.0f;
    float timeScale = 1.0f;
    float fixedDeltaTime = 0.02f;
    float maximumDeltaTime = 1.0f / 3.0f;  // a stalled frame never counts for more than this
    int frameCount = 0;
    bool inFixedStep = false;
    double fixedAccumulator = 0.0;
};

struct SceneEntry {
    std::string name;
    PrepareStep prepare;                        // empty: the builder does all the work
    std::function<void(void* prepared)> build;  // given what `prepare`'s work made, or null
};

class Engine {
public:
    Engine();
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // The engine of this process (the most recently created one that still lives).
    static Engine& Current();
    static bool Exists();

    void RunFrame(float realDeltaSeconds);

    // The game installs what clears its own statics; every engine created afterwards runs it first.
    static void SetResetHook(void (*hook)());

    // Modules, one per slot (T::kSlot); the slot, not the order of adding, decides when its hooks run.
    template <class T>
    T* AddModule(std::unique_ptr<T> module) {
        static_assert(std::is_base_of_v<EngineModule, T>);
        T* raw = module.get();
        PlaceModule(T::kSlot, std::move(module));
        return raw;
    }
    // The module in T's slot, or null.
    template <class T>
    T* GetModule() const {
        static_assert(std::is_base_of_v<EngineModule, T>);
        return static_cast<T*>(modules_[static_cast<size_t>(T::kSlot)].get());
    }

    // This engine's instance of T, made on first use, destroyed after the objects and modules.
    template <class T>
    T& RunState() {
        const size_t id = detail::RunStateId<T>();
        if (runState_.size() <= id) runState_.resize(id + 1);
        if (!runState_[id]) runState_[id] = std::make_shared<T>();
        return *static_cast<T*>(runState_[id].get());
    }
    // The live components of kind T.
    template <class T>
    Registry<T>& RegistryOf() {
        return RunState<Registry<T>>();
    }

    TimeState& Clock() { return time_; }
    std::mt19937& RandomEngine() { return random_; }

    // Scenes, by name and by build position (registration order).
    void RegisterScene(const std::string& name, std::function<void()> build);
    // A scene whose data work runs apart from its building: `prepare` (on the main loop) returns the work
    // (a callable taking PreparationProgress& and returning T), run on a worker thread by a background
    // load and at once by a direct one; `build(T&)` then makes the objects from its data.
    template <class T, class Prepare, class Build>
    void RegisterScene(const std::string& name, Prepare prepare, Build build) {
        RegisterPreparedScene(
            name,
            [prepare]() -> PreparationWork {
                return [work = prepare()](PreparationProgress& progress) mutable -> PreparedData {
                    return std::make_shared<T>(work(progress));
                };
            },
            [build](void* data) { build(*static_cast<T*>(data)); });
    }
    void RegisterPreparedScene(const std::string& name, PrepareStep prepare,
                               std::function<void(void*)> build);
    const std::vector<SceneEntry>& Scenes() const { return scenes_; }
    // Switches at the end of this frame; false (and an error) for an unknown scene.
    bool LoadScene(const std::string& name);
    bool LoadScene(int buildIndex);
    // Starts the scene's preparation on a worker thread and switches at the end of the first frame,
    // from the next one on, that finds it ready; the operation's progress rises meanwhile and it completes
    // with the switch. With WaitForPreparations the switch comes at the end of the next frame, waiting
    // for the preparation there if it is still running, so a run on a fixed clock is the same every time.
    std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name);
    std::shared_ptr<AsyncOperation> LoadSceneAsync(int buildIndex);
    void WaitForPreparations(bool wait) { waitForPreparations_ = wait; }
    // Builds a scene at once (start-up, tests).
    void LoadSceneNow(const std::string& name);
    const std::string& ActiveSceneName() const { return activeSceneName_; }
    int ActiveSceneIndex() const { return activeSceneIndex_; }

    // Building: while a build scope is open, creation and enable hooks wait, so builders can set fields
    // first. Closing the outermost scope runs them in creation order.
    void BeginBuild() { ++buildDepth_; }
    void EndBuild();
    struct BuildScope {
        BuildScope() { Current().BeginBuild(); }
        ~BuildScope() { Current().EndBuild(); }
    };

    // Messages by method name with one string, delivered at the start of the next frame.
    void PostMessage(const std::string& objectName, const std::string& method, const std::string& arg);

    void Quit() { quitRequested_ = true; }
    bool QuitRequested() const { return quitRequested_; }

    // Objects (for tools and tests): every live object, in creation order.
    std::vector<GameObject*> AllObjects() const;
    size_t PendingInvokeCount() const { return invokes_.size(); }
    size_t RunningRoutineCount() const { return routines_.size(); }

    // Internal, used by GameObject and Component.
    GameObject* NewObject(const std::string& name);
    void Adopt(Component* component);
    void ActivateComponent(Component& component);
    void DeactivateComponent(Component& component);
    void MarkForDestroy(GameObject* object);
    void MarkForDestroy(Component* component);
    void ScheduleInvoke(Component* owner, const std::string& method, float delay, float repeat);
    void CancelInvokes(const Component* owner, const std::string* method);
    bool HasInvoke(const Component* owner, const std::string& method) const;
    uint64_t StartRoutine(Component* owner, Routine routine);
    void StopRoutine(uint64_t id);
    void StopRoutinesOf(const Component* owner);
    bool Building() const { return buildDepth_ > 0; }
    void QueueActivation(GameObject* object) { pendingActivation_.push_back(object); }
    // Around an object's change of active-in-hierarchy (nested for its children); zero between changes.
    void BeginActivation() { ++activationDepth_; }
    void EndActivation() {
        SK_ASSERT(activationDepth_ > 0, "an activation change ended that never began");
        --activationDepth_;
    }

private:
    struct InvokeEntry {
        Ref<Component> owner;
        std::string method;
        double due;
        float repeat;
        uint64_t order;
    };
    struct RoutineEntry {
        uint64_t id;
        Ref<Component> owner;
        Routine::Handle handle;
    };
    struct Message {
        std::string objectName, method, arg;
    };
    struct PendingLoad {
        int index = -1;
        int framesToWait = 0;
        std::shared_ptr<AsyncOperation> operation;
        std::shared_ptr<ScenePreparation> preparation;  // a background load's; null for a direct one
    };

    void PlaceModule(ModuleSlot slot, std::unique_ptr<EngineModule> module);
    template <class Hook>
    void ForEachModule(Hook hook);
    void AdvanceClock(float realDeltaSeconds);
    void RunFixedSteps();
    void RunStarts();
    void RunInvokes();
    // Resumes routines whose wait matches `endOfFrame`; false from a wait means not due yet.
    void RunRoutines(bool endOfFrame);
    bool Resume(RoutineEntry& entry);
    void RunGuiPasses();
    void DestroyPending();
    static void CollectHierarchy(GameObject* object, std::vector<GameObject*>& out);
    void DestroyComponentNow(Component* component);
    void AdvancePendingLoad();
    // Replaces the scene with `index`, built from `prepared`, or prepared here and now when that is null.
    void SwitchScene(int index, PreparedData prepared = nullptr);
    int SceneIndex(const std::string& name) const;
    template <class Hook>
    void ForEachLiveComponent(Hook hook);

    // Declared first so it is destroyed last: component destructors leave their registries.
    std::vector<std::shared_ptr<void>> runState_;
    TimeState time_;
    std::mt19937 random_;
    std::array<std::unique_ptr<EngineModule>, kModuleSlotCount> modules_;
    std::vector<std::unique_ptr<GameObject>> objects_;
    std::vector<Component*> components_;
    std::vector<GameObject*> pendingActivation_;
    std::vector<GameObject*> destroyQueue_;
    std::vector<Component*> componentDestroyQueue_;
    std::vector<InvokeEntry> invokes_;
    std::vector<RoutineEntry> routines_;
    std::vector<uint64_t> running_;        // routines being resumed, innermost last
    std::vector<uint64_t> stopRequested_;  // stopped from inside themselves
    std::vector<Message> messages_;
    std::vector<SceneEntry> scenes_;
    PendingLoad pendingLoad_;
    std::string activeSceneName_;
    int activeSceneIndex_ = -1;
    int activeSceneId_ = 0;
    int buildDepth_ = 0;
    int activationDepth_ = 0;
    uint64_t nextOrder_ = 0;
    uint64_t nextRoutineId_ = 1;
    bool quitRequested_ = false;
    bool waitForPreparations_ = true;
    Engine* previous_ = nullptr;
};

}  // namespace sk
