// One blocking transfer over curl, for a worker thread: the body within the limits, or one line on why not.
#pragma once
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/Result.h"

namespace sk::net {

// Gives up early, with a failure, once `stop` turns true.
Result<std::vector<uint8_t>> Fetch(const std::string& url, size_t maxBytes, double timeoutSeconds,
                                   const std::atomic<bool>& stop);

}  // namespace sk::net
