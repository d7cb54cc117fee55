// One run of the game on a runtime: the script that drives it, the flight trace and the screenshot it
// writes, and when it stops. Step() runs exactly one frame of it; the desktop loop, the tests, the
// benchmarks and a browser's animation frame all go through it, so they all run the same frame.
//
//   auto session = app::Session::Start(runtime, settings, std::move(script));
//   for (;;) if (auto end = session->Step()) return end->exitCode;
#pragma once
#include <memory>
#include <optional>
#include <string>

#include "app/FlightTrace.h"
#include "app/ScriptRunner.h"
#include "platform/core/Result.h"

namespace app {

class Runtime;

struct SessionSettings {
    std::optional<int> frames;      // stop after this many frames of the run
    std::optional<double> seconds;  // stop once this much of the run's unscaled time has passed
    std::string screenshot;         // with `frames`: a PNG of the last frame
    std::string trace;              // the flight recorder's file
};

// How a session ended.
struct SessionEnd {
    int exitCode = 0;     // 0: ran to its end; 1: a script expectation or an output failed
    std::string message;  // one line for stderr; empty when nothing went wrong
};

class Session {
public:
    // `runtime` must outlive the session. Fails (one line) when the trace cannot be opened.
    static sk::Result<Session> Start(Runtime& runtime, SessionSettings settings,
                                     std::optional<ScriptRunner> script = std::nullopt);

    // The script's steps due now, one frame, then the trace line, the screenshot and the stop conditions.
    // Nothing while the session goes on; once it has ended, how (and the same on every later call).
    // A script that has run out without a frame or time limit ends the session before a frame.
    std::optional<SessionEnd> Step();

    Runtime& GetRuntime() { return runtime_; }

private:
    Session(Runtime& runtime, SessionSettings settings, std::optional<ScriptRunner> script);
    std::optional<SessionEnd> RunFrame();
    SessionEnd End(SessionEnd end);

    Runtime& runtime_;
    SessionSettings settings_;
    std::optional<ScriptRunner> script_;
    FlightTrace trace_;
    std::optional<SessionEnd> end_;
};

}  // namespace app
