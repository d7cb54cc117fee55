/*
 * Connects the engine's input step to a source: the module owns both the source and the state it
 * fills.
 */
#include "platform/core/Engine.h"
#include "platform/core/Time.h"
#include "platform/input/InputSource.h"

namespace sk {

InputModule::InputModule(std::unique_ptr<InputSource> source) : source_(std::move(source)) {}

InputModule* InputModule::Current() {
    return Engine::Exists() ? Engine::Current().GetModule<InputModule>() : nullptr;
}

void InputModule::PollInput() {
    state_.BeginFrame();
    // Without a source the state is still cleared each frame.
    if (source_) source_->Poll(state_, Time::UnscaledDeltaTime());
}

}  // namespace sk
