// One running game: the engine with its modules (headless or windowed), the settings store, the host and
// the game's scenes. The binary, the tests and the benchmarks all start the game through this.
#pragma once
#include <functional>
#include <memory>
#include <string>

#include "platform/core/Engine.h"
#include "platform/core/Result.h"

namespace sk {
class Window;
class ScriptedInput;
class SettingsStore;
class RecordingHost;
}  // namespace sk

namespace app {

class Autopilot;

struct RuntimeSettings {
    bool headless = true;
    std::string dataDir;                // empty: an in-memory store
    std::string hostLog;                // desktop host's command file
    bool recordHost = false;            // tests: keep commands in a RecordingHost
    bool answerRecordedHost = false;    // tests: the recording host answers as the desktop one does
    std::string channelFile;            // desktop host's channel settings; empty: the assets' sample
    std::string adFeedUrl;              // where the desktop host's ad pictures are; empty: the feed's own
    bool scripted = false;              // windowed: a script's input is laid over the window's
    bool autopilot = false;             // the autopilot's input is laid over all others
    float frameSeconds = 1.0f / 60.0f;  // frame time of headless runs (and of windowed ones without realTime)
    bool realTime = true;               // windowed: the clock follows the wall clock
    int windowWidth = 1280;
    int windowHeight = 800;
    bool fitWindow = false;  // shrink the window to the display when it is too big for it
    bool vsync = true;
    std::string
        quality;  // "low"/"high" from the command line; empty: the store's "Quality", else the default
};

// A real window drawn offscreen (EGL on Mesa, no display needed), silent, with a fixed frame time, for
// render tests and benchmarks. Sets SDL's video and audio drivers for the process.
RuntimeSettings OffscreenWindowSettings(int width = 1280, int height = 800);

class Runtime {
public:
    // Fails (with one line) when the window or a required device cannot be opened.
    static sk::Result<std::unique_ptr<Runtime>> Create(const RuntimeSettings& settings);
    ~Runtime();

    sk::Engine& Engine() { return *engine_; }
    // The scripted input source (headless runs, and scripted windowed ones); null otherwise.
    sk::ScriptedInput* Scripted() const { return scripted_; }
    sk::SettingsStore& Store() { return *store_; }
    sk::RecordingHost* Recording() const { return recording_; }
    // The autopilot flying this run; null without one.
    Autopilot* Pilot() const { return pilot_; }
    bool Headless() const { return settings_.headless; }

    // Runs one frame; headless with the fixed frame time, in a window with the measured one.
    void Frame();
    // Writes a PNG of the coming frame and tells `written` how that went; fails at once in a headless run.
    sk::Status RequestScreenshot(const std::string& path, std::function<void(const sk::Status&)> written);
    int FrameCount() const;

private:
    explicit Runtime(const RuntimeSettings& settings);
    RuntimeSettings settings_;
    std::unique_ptr<sk::SettingsStore> store_;  // outlives the engine, whose objects may save on the way out
    sk::RecordingHost* recording_ = nullptr;    // owned by the engine's host module
    std::unique_ptr<sk::Window> window_;        // outlives the engine, whose renderer draws into it
    std::unique_ptr<sk::Engine> engine_;
    double lastFrameTime_ = -1.0;
    sk::ScriptedInput* scripted_ = nullptr;
    Autopilot* pilot_ = nullptr;  // owned by the engine's input module
};

}  // namespace app
