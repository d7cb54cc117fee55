/*
 * Runs a scene's preparation on another thread and hands its data over once.
 */
#include "platform/core/ScenePreparation.h"

#include <algorithm>
#include <chrono>

namespace sk {

void PreparationProgress::Report(float fraction) {
    const float clamped = std::clamp(fraction, 0.0f, 1.0f);
    float seen = fraction_.load();
    // A failed exchange reloads `seen`, so a late 0.3 never replaces 0.6.
    while (clamped > seen && !fraction_.compare_exchange_weak(seen, clamped)) {
    }
}

ScenePreparation::ScenePreparation(PreparationWork work)
    : result_(std::async(std::launch::async, [this, work = std::move(work)] {
          PreparedData data = work(progress_);
          progress_.Report(1.0f);
          return data;
      })) {}

ScenePreparation::~ScenePreparation() {
    progress_.RequestStop();
    // The work uses progress_, so it must finish before the members go.
    if (result_.valid()) result_.wait();
}

bool ScenePreparation::Ready() const {
    return result_.valid() && result_.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

// Blocks until finished, rethrows the work's exception and leaves Ready() false.
PreparedData ScenePreparation::Take() {
    return result_.get();
}

}  // namespace sk
