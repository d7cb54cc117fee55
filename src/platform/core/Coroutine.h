// The one place that picks the coroutine header: the browser toolchain still ships it as experimental.
#pragma once
#if __has_include(<coroutine>)
#include <coroutine>
namespace sk::co {
using std::coroutine_handle;
using std::suspend_always;
using std::suspend_never;
}  // namespace sk::co
#else
#include <experimental/coroutine>
namespace sk::co {
using std::experimental::coroutine_handle;
using std::experimental::suspend_always;
using std::experimental::suspend_never;
}  // namespace sk::co
#endif
