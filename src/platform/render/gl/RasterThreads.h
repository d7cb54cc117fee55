// The software rasterizer's worker threads on a process held to one or two cores. Left to the scheduler,
// two workers there often share one core while the other idles: they wake and sleep several times a frame,
// so they always look cache-hot and the idle core does not pull either over. Each pinned to a core of its
// own, a flight over level 1 on two cores ran 3-37 % more frames (five pairs, 15 % on average). With more
// cores the scheduler finds an idle one for a waking worker, and pinning made the game's own thread share a
// worker's core: on four cores 12-28 % fewer frames, on fifteen about 20 % fewer, so there it does not pin.
#pragma once

#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

namespace sk::gl {

inline constexpr size_t kMostCores = 2;  // the most cores the process may have for workers to be pinned

// The core for the thread named `name`, given the cores the process may run on: the rasterizer's k-th
// worker ("llvmpipe-k") takes the k-th of them; a worker past the last core, any other thread, or any thread
// of a process with more than kMostCores cores none.
std::optional<int> CoreForRasterThread(std::string_view name, const std::vector<int>& allowed);

// Pins each of the process's rasterizer workers to its core (Linux; elsewhere, or under a driver without
// such workers, nothing). Returns how many were pinned.
int SpreadRasterThreads();

}  // namespace sk::gl
