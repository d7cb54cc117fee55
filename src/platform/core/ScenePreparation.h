// A scene's heavy data work (files parsed, meshes and clips computed), split from the building of its
// objects so a background load can run it on a worker thread while the present scene keeps its frame
// rate. The work touches no object of the engine and calls no SDL or GL; the builder, on the main loop,
// then only creates objects and uploads what the work made.
#pragma once
#include <atomic>
#include <functional>
#include <future>
#include <memory>

namespace sk {

// What the work sees while it runs: where it says how far it got, and whether it should give up (the load
// was replaced, or the engine is going away).
class PreparationProgress {
public:
    // `fraction` of the work is done (0 to 1); a lower value than before is ignored.
    void Report(float fraction);
    float Fraction() const { return fraction_.load(); }
    bool StopRequested() const { return stop_.load(); }
    void RequestStop() { stop_.store(true); }

private:
    std::atomic<float> fraction_{0.0f};
    std::atomic<bool> stop_{false};
};

// What the work made, handed to the builder as it is.
using PreparedData = std::shared_ptr<void>;
using PreparationWork = std::function<PreparedData(PreparationProgress&)>;
// Called on the main loop when a load begins: reads what the scene depends on (the chosen level, the
// run's settings) and returns the work that makes the data from it.
using PrepareStep = std::function<PreparationWork()>;

// One preparation running on its own thread.
class ScenePreparation {
public:
    explicit ScenePreparation(PreparationWork work);
    // Asks the work to stop and waits for it: the thread never outlives what started it.
    ~ScenePreparation();
    ScenePreparation(const ScenePreparation&) = delete;
    ScenePreparation& operator=(const ScenePreparation&) = delete;

    bool Ready() const;
    float Fraction() const { return progress_.Fraction(); }
    // Waits for the work to end and hands over its data; what the work threw is thrown here.
    PreparedData Take();

private:
    PreparationProgress progress_;  // before the result: the thread that reports to it is joined first
    std::future<PreparedData> result_;
};

}  // namespace sk
