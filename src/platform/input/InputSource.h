// Where a frame's input comes from. The input module asks its source once per frame, after clearing the
// one-frame flags of the state.
#pragma once
#include <memory>

#include "platform/core/Module.h"
#include "platform/input/Input.h"

namespace sk {

class InputSource {
public:
    virtual ~InputSource() = default;
    virtual void Poll(InputState& state, float deltaSeconds) = 0;
};

class InputModule : public EngineModule {
public:
    static constexpr ModuleSlot kSlot = ModuleSlot::Input;
    explicit InputModule(std::unique_ptr<InputSource> source);
    static InputModule* Current();

    void PollInput() override;
    InputState& State() { return state_; }
    InputSource* Source() const { return source_.get(); }

private:
    InputState state_;
    std::unique_ptr<InputSource> source_;
};

}  // namespace sk
