#include "app/Session.h"

#include "app/Runtime.h"

namespace app {

Session::Session(Runtime& runtime, SessionSettings settings, std::optional<ScriptRunner> script)
    : runtime_(runtime), settings_(std::move(settings)), script_(std::move(script)) {}

sk::Result<Session> Session::Start(Runtime& runtime, SessionSettings settings,
                                   std::optional<ScriptRunner> script) {
    Session session(runtime, std::move(settings), std::move(script));
    if (!session.settings_.trace.empty())
        if (auto opened = session.trace_.Open(session.settings_.trace); !opened)
            return sk::Fail(opened.Error());
    return session;
}

std::optional<SessionEnd> Session::Step() {
    if (!end_) end_ = RunFrame();
    return end_;
}

std::optional<SessionEnd> Session::RunFrame() {
    const bool limited = settings_.frames || settings_.seconds;
    if (script_) {
        if (!script_->BeforeFrame(runtime_)) return End({1, script_->FailureMessage()});
        if (script_->Finished() && !limited) return End({});
    }
    // Shared with the render module's end of frame, which may outlive this call's view of the session.
    auto screenshot = std::make_shared<std::optional<sk::Status>>();
    if (!settings_.screenshot.empty() && settings_.frames && runtime_.FrameCount() + 1 == *settings_.frames) {
        auto requested = runtime_.RequestScreenshot(
            settings_.screenshot, [screenshot](const sk::Status& written) { *screenshot = written; });
        if (!requested) return End({1, requested.Error()});
    }
    runtime_.Frame();
    if (auto recorded = trace_.Record(); !recorded) return End({1, recorded.Error()});
    if (*screenshot && !**screenshot) return End({1, (*screenshot)->Error()});

    sk::Engine& engine = runtime_.Engine();
    if (engine.QuitRequested()) return End({});
    if (settings_.frames && runtime_.FrameCount() >= *settings_.frames) return End({});
    // A hair of tolerance: sixty frames of 1/60 s add up to a little under one second.
    if (settings_.seconds && engine.Clock().unscaledTime + 1e-9 >= *settings_.seconds) return End({});
    return std::nullopt;
}

// Whatever ended the session, the trace is closed, and a failure to finish it is worth the exit code.
SessionEnd Session::End(SessionEnd end) {
    if (auto closed = trace_.Close(); !closed && end.exitCode == 0) return {1, closed.Error()};
    return end;
}

}  // namespace app
