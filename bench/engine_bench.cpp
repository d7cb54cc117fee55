// The engine's own cost per frame: 1,000 active objects whose component has a frame hook, 100 pending
// delayed calls and 100 waiting routines. Target: under 50 microseconds per frame.
#include <benchmark/benchmark.h>

#include "platform/core/Engine.h"
#include "platform/core/Time.h"

namespace {

struct Spinner : sk::Component {
    float angle = 0.0f;
    void Update() override { angle += 90.0f * sk::Time::DeltaTime(); }
    void Later() {}
    // Waking after 1,000 s takes about 60,000 frames at 1/60 s, and the endless loop then waits
    // again, so a long run keeps its waiting routines.
    sk::Routine Patrol() {
        for (;;) co_await sk::WaitForSeconds{1000.0f};
    }
    const sk::MethodTable& Methods() const override {
        // Built once and shared by all Spinners; the name must match the string given to Invoke.
        static const auto table = sk::MethodTable().Add("Later", &Spinner::Later);
        return table;
    }
};

void EngineFrame(benchmark::State& state) {
    sk::Engine engine;
    {
        sk::Engine::BuildScope build;
        for (int i = 0; i < 1000; ++i) {
            auto* s = sk::GameObject::Create("spinner" + std::to_string(i))->AddComponent<Spinner>();
            // 1e6 s is about 60 million frames away, so these calls stay pending while frames are
            // timed.
            if (i < 100) s->Invoke("Later", 1e6f);
        }
    }
    // Run outside the timed loop, so first-frame work is not measured.
    engine.RunFrame(1.0f / 60.0f);
    int started = 0;
    for (sk::GameObject* o : engine.AllObjects()) {
        // The post-increment lets counts 0 to 99 through, giving 100 routines.
        if (started++ >= 100) break;
        auto* s = o->GetComponent<Spinner>();
        s->StartRoutine(s->Patrol());
    }
    for (auto _ : state) engine.RunFrame(1.0f / 60.0f);
    state.counters["invokes"] = static_cast<double>(engine.PendingInvokeCount());
    state.counters["routines"] = static_cast<double>(engine.RunningRoutineCount());
}
BENCHMARK(EngineFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
