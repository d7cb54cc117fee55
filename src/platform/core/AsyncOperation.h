// A background operation that completes later on the main loop (a scene load). Routines can wait on it.
#pragma once
#include <functional>
#include <vector>

namespace sk {

struct AsyncOperation {
    float progress = 0.0f;
    bool isDone = false;
    std::vector<std::function<void()>> completed;
};

}  // namespace sk
