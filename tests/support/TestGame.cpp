/*
 * Owns a headless runtime and the session that steps it, both on a temporary data folder that
 * outlives them. Start builds runtime, session and scene in that order, and teardown runs the
 * other way. Frames is the one place that steps the session; Seconds goes through it.
 */
#include "support/TestGame.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <cmath>

#include "app/Checked.h"

namespace test {

TempDir::TempDir() {
    static std::atomic<int> counter{0};
    path_ = (std::filesystem::temp_directory_path() /
             ("skylark-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++)))
                .string();
    std::filesystem::remove_all(path_);
    std::filesystem::create_directories(path_);
}

TempDir::~TempDir() {
    // The error code overload keeps a failed removal from throwing out of a destructor.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

TestGame::TestGame(const std::string& scene) {
    Start(scene);
}
TestGame::~TestGame() {
    // The session was started on the runtime, so it goes first.
    session_.reset();
    runtime_.reset();
}

void TestGame::Start(const std::string& scene) {
    app::RuntimeSettings settings;
    settings.headless = true;
    settings.dataDir = dir_.Path();
    settings.recordHost = true;
    auto created = app::Runtime::Create(settings);
    if (!created) {
        ADD_FAILURE() << "runtime did not start: " << created.Error();
        // A constructor cannot report failure to the test, and later calls dereference the
        // runtime.
        std::abort();
    }
    runtime_ = std::move(*created);
    auto session = app::Session::Start(*runtime_, {});
    if (!session) {
        ADD_FAILURE() << "session did not start: " << session.Error();
        std::abort();
    }
    session_.emplace(std::move(*session));
    if (!scene.empty()) Load(scene);
}

void TestGame::Restart(const std::string& scene) {
    // Both go before Start opens the same folder again; dir_ stays.
    session_.reset();
    runtime_.reset();
    Start(scene);
}

void TestGame::Load(const std::string& scene) {
    runtime_->Engine().LoadSceneNow(scene);
}

void TestGame::Frames(int count) {
    for (int i = 0; i < count; ++i) {
        if (const auto end = session_->Step()) {
            ADD_FAILURE() << "the game stopped after frame " << runtime_->FrameCount() << ": "
                          << end->message;
            return;
        }
    }
}

void TestGame::Seconds(float seconds) {
    // Rounded because 0.7f * 60 falls just under 42 and would truncate to 41.
    const auto frames = app::Checked<int>(std::round(seconds * 60.0));
    if (!frames) return static_cast<void>(ADD_FAILURE() << seconds << " s is not a number of frames");
    Frames(*frames);
}

}  // namespace test
