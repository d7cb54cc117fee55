// A static-looking field whose value lives in the current engine: `Settings::fog = true;` and
// `if (Settings::fog)` read and write the running engine's copy, so every engine starts from the defaults
// of `State` and no run sees another's values.
//
//   struct LookState { bool fog = false; };
//   struct Look { static inline RunField<LookState, bool, &LookState::fog> fog; };
#pragma once
#include "platform/core/Engine.h"

namespace sk {

template <class State, class T, T State::*Field>
class RunField {
public:
    RunField& operator=(const T& value) {
        Value() = value;
        return *this;
    }
    operator const T&() const { return Value(); }
    T& Value() const { return Engine::Current().RunState<State>().*Field; }
};

}  // namespace sk
