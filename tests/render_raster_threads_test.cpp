// The software rasterizer's workers on a process held to two cores each get one: which core a worker's
// name maps to, and on a real context that the workers end up on a core each there and stay unpinned when
// the process has more.
#include <gtest/gtest.h>
#include <sched.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/render/Window.h"
#include "platform/render/gl/RasterThreads.h"
#include "support/OffscreenWindow.h"

namespace {

struct CoreCase {
    const char* name;
    std::vector<int> allowed;
    std::optional<int> core;
};

TEST(RasterThreads, OnTwoCoresEachWorkerTakesOneAndOnlyWorkersArePinned) {
    const std::vector<int> many = {0, 1, 2, 3};
    const CoreCase cases[] = {
        {"llvmpipe-0", {2, 3}, 2},
        {"llvmpipe-1", {2, 3}, 3},
        {"llvmpipe-2", {2, 3}, std::nullopt},  // a worker past the last core is left to the scheduler
        {"llvmpipe-0", {5}, 5},
        {"llvmpipe-1", {5}, std::nullopt},
        {"llvmpipe-0", many, std::nullopt},  // with cores to spare the scheduler places them
        {"skylark", {2, 3}, std::nullopt},
        {"llvmpipe-", {2, 3}, std::nullopt},
        {"llvmpipe-1x", {2, 3}, std::nullopt},
        {"llvmpipe--1", {2, 3}, std::nullopt},
        {"llvmpipe-0", {}, std::nullopt},
    };
    for (const CoreCase& c : cases)
        EXPECT_EQ(sk::gl::CoreForRasterThread(c.name, c.allowed), c.core)
            << c.name << " over " << c.allowed.size() << " cores";
}

std::set<int> CoresOf(pid_t tid) {
    cpu_set_t set;
    CPU_ZERO(&set);
    std::set<int> cores;
    if (sched_getaffinity(tid, sizeof set, &set) != 0) return cores;
    for (int cpu = 0; cpu < CPU_SETSIZE; ++cpu)
        if (CPU_ISSET(cpu, &set)) cores.insert(cpu);
    return cores;
}

bool SetCores(const std::set<int>& cores) {
    cpu_set_t set;
    CPU_ZERO(&set);
    for (int core : cores) CPU_SET(core, &set);
    return sched_setaffinity(0, sizeof set, &set) == 0;
}

// The rasterizer's workers of the open context, by name.
std::vector<std::pair<std::string, std::set<int>>> Workers() {
    std::vector<std::pair<std::string, std::set<int>>> workers;
    for (const auto& task : std::filesystem::directory_iterator("/proc/self/task")) {
        std::string name;
        std::getline(std::ifstream(task.path() / "comm"), name);
        if (name.starts_with("llvmpipe-"))
            workers.emplace_back(name, CoresOf(std::stoi(task.path().filename())));
    }
    return workers;
}

class RasterThreadsOnGl : public ::testing::Test {
protected:
    void SetUp() override { whole = CoresOf(0); }
    void TearDown() override { SetCores(whole); }
    // Opens a window with the process held to `cores`; false (and the test skipped) off the software
    // rasterizer.
    bool Open(const std::set<int>& cores) {
        EXPECT_TRUE(SetCores(cores));
        auto opened = test::OpenOffscreenWindow(64, 64);
        EXPECT_TRUE(opened) << opened.Error();
        if (!opened) return false;
        window = std::move(*opened);
        return window->GlVersion().find("llvmpipe") != std::string::npos;
    }
    std::set<int> whole;
    std::unique_ptr<sk::Window> window;
};

TEST_F(RasterThreadsOnGl, OnTwoCoresEachWorkerRunsOnOneOfItsOwn) {
    if (whole.size() < 2) GTEST_SKIP() << "one core only";
    const std::set<int> two = {*whole.begin(), *std::next(whole.begin())};
    if (!Open(two)) GTEST_SKIP() << "not the software rasterizer";
    std::set<int> used;
    const auto workers = Workers();
    ASSERT_FALSE(workers.empty()) << "no rasterizer workers found";
    for (const auto& [name, cores] : workers) {
        if (cores == two) continue;  // past the last core
        ASSERT_EQ(cores.size(), 1u) << name;
        EXPECT_TRUE(two.count(*cores.begin())) << name << " on core " << *cores.begin();
        used.insert(*cores.begin());
    }
    EXPECT_EQ(used.size(), std::min<size_t>(workers.size(), 2)) << "workers doubled up on a core";
    EXPECT_EQ(CoresOf(0), two) << "the game's own thread was pinned";
}

TEST_F(RasterThreadsOnGl, WithCoresToSpareNoWorkerIsPinned) {
    if (whole.size() <= sk::gl::kMostCores) GTEST_SKIP() << "too few cores";
    if (!Open(whole)) GTEST_SKIP() << "not the software rasterizer";
    const auto workers = Workers();
    ASSERT_FALSE(workers.empty()) << "no rasterizer workers found";
    for (const auto& [name, cores] : workers) EXPECT_EQ(cores, whole) << name;
}

}  // namespace
