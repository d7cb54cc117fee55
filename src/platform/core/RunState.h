// Per-run state of any type, kept by the engine without the engine knowing the type: each kind gets a
// small number on first use and the engine stores one instance per number.
#pragma once
#include <cstddef>

namespace sk::detail {

size_t NextRunStateId();

// The number is a property of the type, the same in every engine of the process; the state itself is not.
template <class T>
size_t RunStateId() {
    static const size_t id = NextRunStateId();
    return id;
}

}  // namespace sk::detail
