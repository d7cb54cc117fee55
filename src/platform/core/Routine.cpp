/*
 * Turns each co_await in a routine into a record in its promise, then suspends unconditionally,
 * even for zero seconds. The kind decides which other field counts, since older values are not
 * cleared.
 */
#include "platform/core/Routine.h"

#include "platform/core/Engine.h"

namespace sk {

using Promise = Routine::promise_type;

co::suspend_always Promise::await_transform(WaitForSeconds w) {
    kind = WaitKind::GameTime;
    // A deadline rather than a countdown: 0.5 s awaited at time 10 stores 10.5.
    until = Engine::Current().Clock().time + w.seconds;
    return {};
}
co::suspend_always Promise::await_transform(WaitForSecondsRealtime w) {
    kind = WaitKind::RealTime;
    until = Engine::Current().Clock().unscaledTime + w.seconds;
    return {};
}
co::suspend_always Promise::await_transform(WaitForEndOfFrame) {
    kind = WaitKind::EndOfFrame;
    return {};
}
co::suspend_always Promise::await_transform(NextFrame) {
    kind = WaitKind::NextFrame;
    frame = Engine::Current().Clock().frameCount;
    return {};
}
co::suspend_always Promise::await_transform(std::shared_ptr<AsyncOperation> op) {
    kind = WaitKind::Operation;
    operation = std::move(op);
    return {};
}
co::suspend_always Promise::await_transform(WaitUntil w) {
    kind = WaitKind::Condition;
    condition = std::move(w.condition);
    return {};
}

}  // namespace sk
