// The game as tests drive it: a headless runtime with scripted input, a recording host and a settings
// store in a fresh folder of its own. Restart() plays a new process on the same saved data.
#pragma once
#include <filesystem>
#include <memory>
#include <string>

#include "app/Runtime.h"
#include "app/Session.h"
#include "platform/audio/Audio.h"
#include "platform/hostbridge/RecordingHost.h"
#include "platform/input/ScriptedInput.h"
#include "platform/storage/SettingsStore.h"

namespace test {

// A folder under the system's temporary directory, removed with the object.
class TempDir {
public:
    TempDir();
    ~TempDir();
    const std::string& Path() const { return path_; }

private:
    std::string path_;
};

class TestGame {
public:
    explicit TestGame(const std::string& scene = "");
    ~TestGame();

    void Restart(const std::string& scene = "");
    void Load(const std::string& scene);
    void Frames(int count);
    void Seconds(float seconds);

    app::Runtime& Runtime() { return *runtime_; }
    sk::Engine& Engine() { return runtime_->Engine(); }
    sk::ScriptedInput& Input() { return *runtime_->Scripted(); }
    sk::SettingsStore& Store() { return runtime_->Store(); }
    const std::vector<sk::HostCommand>& HostLog() const { return runtime_->Recording()->Commands(); }
    const std::vector<sk::AudioEvent>& AudioLog() const { return sk::AudioModule::Current()->Log(); }
    sk::GameObject* Find(const std::string& name) const { return sk::GameObject::Find(name); }
    const std::string& DataDir() const { return dir_.Path(); }

private:
    void Start(const std::string& scene);
    TempDir dir_;
    std::unique_ptr<app::Runtime> runtime_;
    std::optional<app::Session> session_;  // frames run the way the game runs them
};

}  // namespace test
