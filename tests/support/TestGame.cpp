#include "support/TestGame.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>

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
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

TestGame::TestGame(const std::string& scene) { Start(scene); }
TestGame::~TestGame() { runtime_.reset(); }

void TestGame::Start(const std::string& scene) {
    app::RuntimeSettings settings;
    settings.headless = true;
    settings.dataDir = dir_.Path();
    settings.recordHost = true;
    std::string error;
    runtime_ = app::Runtime::Create(settings, error);
    if (!runtime_) {
        ADD_FAILURE() << "runtime did not start: " << error;
        std::abort();
    }
    if (!scene.empty()) Load(scene);
}

void TestGame::Restart(const std::string& scene) {
    runtime_.reset();
    Start(scene);
}

void TestGame::Load(const std::string& scene) { runtime_->Engine().LoadSceneNow(scene); }

void TestGame::Frames(int count) {
    for (int i = 0; i < count; ++i) runtime_->Frame();
}

void TestGame::Seconds(float seconds) { Frames(static_cast<int>(seconds * 60.0f + 0.5f)); }

}  // namespace test
