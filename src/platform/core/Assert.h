// Invariants of the engine's own bookkeeping (object lifecycles, physics records). Checked when the build
// is configured with SKYLARK_VALIDATE (the sanitizer pass of test.sh); compiled out otherwise, so they
// may sit in hot loops. A failed check names the file, line and condition and aborts: state that breaks
// an invariant is already corrupt, and carrying on would only move the crash away from its cause.
#pragma once

namespace sk::detail {
[[noreturn]] void AssertFailed(const char* file, int line, const char* condition, const char* message);
}  // namespace sk::detail

#if defined(SKYLARK_VALIDATE)
#define SK_ASSERT(condition, message)                                                          \
    do {                                                                                       \
        if (!(condition)) ::sk::detail::AssertFailed(__FILE__, __LINE__, #condition, message); \
    } while (false)
#else
#define SK_ASSERT(condition, message) \
    do {                              \
        (void)sizeof(condition);      \
    } while (false)
#endif
