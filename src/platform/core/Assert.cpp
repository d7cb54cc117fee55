/*
 * Prints the broken invariant to stderr, flushes it because abort need not flush streams, and ends
 * the process.
 */
#include "platform/core/Assert.h"

#include <cstdio>
#include <cstdlib>

namespace sk::detail {

void AssertFailed(const char* file, int line, const char* condition, const char* message) {
    std::fprintf(stderr, "skylark: invariant broken at %s:%d: %s (%s)\n", file, line, condition, message);
    std::fflush(stderr);
    std::abort();
}

}  // namespace sk::detail
