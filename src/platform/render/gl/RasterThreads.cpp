/*
 * Pins the software rasterizer's workers to cores by thread name. SpreadRasterThreads reads the
 * allowed cores and walks the process's threads, and CoreForRasterThread decides for each name.
 * Only threads that exist at the time of the call are reached, so it has to run after the workers
 * have started.
 */
#include "platform/render/gl/RasterThreads.h"

#include <charconv>

#include "platform/core/Log.h"

#ifdef __linux__
#include <sched.h>

#include <filesystem>
#include <fstream>
#include <string>
#endif

namespace sk::gl {

std::optional<int> CoreForRasterThread(std::string_view name, const std::vector<int>& allowed) {
    constexpr std::string_view kPrefix = "llvmpipe-";
    if (allowed.empty() || allowed.size() > kMostCores || !name.starts_with(kPrefix)) return std::nullopt;
    const std::string_view digits = name.substr(kPrefix.size());
    size_t index = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), index);
    // The whole rest of the name must be a number: "llvmpipe-" and "llvmpipe-1x" get no core.
    if (digits.empty() || error != std::errc{} || end != digits.data() + digits.size()) return std::nullopt;
    if (index >= allowed.size()) return std::nullopt;
    // The worker's number is a position in the list, not a core number: with cores 2 and 5
    // allowed, "llvmpipe-1" gets 5.
    return allowed[index];
}

int SpreadRasterThreads() {
#ifdef __linux__
    cpu_set_t mine;
    CPU_ZERO(&mine);
    if (sched_getaffinity(0, sizeof mine, &mine) != 0) return 0;
    std::vector<int> allowed;
    for (int cpu = 0; cpu < CPU_SETSIZE; ++cpu)
        if (CPU_ISSET(cpu, &mine)) allowed.push_back(cpu);
    int pinned = 0;
    std::error_code unreadable;  // no /proc: nothing to pin
    for (const auto& task : std::filesystem::directory_iterator("/proc/self/task", unreadable)) {
        std::string name;
        // A thread can end between being listed and being read; it is then skipped.
        if (std::ifstream comm(task.path() / "comm"); !std::getline(comm, name)) continue;
        const std::optional<int> core = CoreForRasterThread(name, allowed);
        const std::string id = task.path().filename().string();
        pid_t tid = 0;
        if (!core || std::from_chars(id.data(), id.data() + id.size(), tid).ec != std::errc{}) continue;
        cpu_set_t one;
        CPU_ZERO(&one);
        CPU_SET(*core, &one);
        if (sched_setaffinity(tid, sizeof one, &one) == 0) ++pinned;
    }
    if (pinned > 0) log::Info("rasterizer: {} worker threads pinned over {} cores", pinned, allowed.size());
    return pinned;
#else
    return 0;
#endif
}

}  // namespace sk::gl
