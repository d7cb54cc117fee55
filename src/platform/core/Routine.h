// Waiting routines: C++ coroutines owned by a component and resumed by the engine's main loop.
//   sk::Routine Blink() { for (;;) { Show(); co_await sk::WaitForSeconds{0.2f}; Hide(); co_await
//   sk::NextFrame{}; } } StartRoutine(Blink());
// A routine runs at once up to its first wait. Waits count scaled game time unless they say otherwise,
// so they stand still while the time scale is 0. A routine ends when its object is deactivated or destroyed.
#pragma once
#include <exception>
#include <functional>
#include <memory>

#include "platform/core/Coroutine.h"

namespace sk {

struct AsyncOperation;

struct WaitForSeconds {
    float seconds;
};
struct WaitForSecondsRealtime {
    float seconds;
};
struct WaitForEndOfFrame {};
struct NextFrame {};
struct WaitUntil {
    std::function<bool()> condition;
};

enum class WaitKind { None, GameTime, RealTime, EndOfFrame, NextFrame, Operation, Condition };

class Routine {
public:
    struct promise_type {
        WaitKind kind = WaitKind::None;
        double until = 0.0;
        int frame = 0;
        std::shared_ptr<AsyncOperation> operation;
        std::function<bool()> condition;
        std::exception_ptr failure;

        Routine get_return_object() {
            return Routine(co::coroutine_handle<promise_type>::from_promise(*this));
        }
        co::suspend_always initial_suspend() noexcept { return {}; }
        co::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { failure = std::current_exception(); }

        co::suspend_always await_transform(WaitForSeconds w);
        co::suspend_always await_transform(WaitForSecondsRealtime w);
        co::suspend_always await_transform(WaitForEndOfFrame);
        co::suspend_always await_transform(NextFrame);
        co::suspend_always await_transform(std::shared_ptr<AsyncOperation> op);
        co::suspend_always await_transform(WaitUntil w);
    };
    using Handle = co::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : handle_(h) {}
    Routine(Routine&& o) noexcept : handle_(o.handle_) { o.handle_ = nullptr; }
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            Reset();
            handle_ = o.handle_;
            o.handle_ = nullptr;
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    ~Routine() { Reset(); }

    Handle Release() {
        Handle h = handle_;
        handle_ = nullptr;
        return h;
    }

private:
    void Reset() {
        if (handle_) handle_.destroy();
        handle_ = nullptr;
    }
    Handle handle_ = nullptr;
};

}  // namespace sk
