// One session step is one frame of the game, and the session ends where the game would: the frame or
// time limit, the end of a script, a failed step. After its end it stays ended and runs nothing more.
#include <gtest/gtest.h>

#include "app/Session.h"
#include "support/TestGame.h"

namespace {

// Drives a Session in-process, without the binary, one Step at a time until it reports an end.
// Step returns nothing while the session runs and a SessionEnd once it is over. The runtime's
// frame count then tells how many frames were really run, and a further Step must repeat the exit
// code without adding a frame.
struct StopCase {
    const char* name;
    app::SessionSettings settings;
    std::string script;  // empty: none
    int framesRun;
    int exitCode;
    std::string message;
};

// Case names, not bytes, in test listings.
void PrintTo(const StopCase& c, std::ostream* os) {
    *os << c.name;
}

class SessionStops : public ::testing::TestWithParam<StopCase> {};

TEST_P(SessionStops, AfterTheRightFrameWithTheRightCodeAndThenStaysStopped) {
    const StopCase& c = GetParam();
    test::TestGame game("TestGround");
    std::optional<app::ScriptRunner> script;
    // With no script the optional stays empty, so the limits in the settings decide the end.
    if (!c.script.empty()) {
        auto parsed = app::ScriptRunner::Parse(c.script, "s.txt");
        ASSERT_TRUE(parsed) << parsed.Error();
        script = std::move(*parsed);
    }
    auto session = app::Session::Start(game.Runtime(), c.settings, std::move(script));
    ASSERT_TRUE(session) << session.Error();
    std::optional<app::SessionEnd> end;
    // The cap keeps a session that never ends from hanging the test; the longest row needs 30
    // frames.
    for (int step = 0; step < 1000 && !end; ++step) end = session->Step();
    // This has to come before end is dereferenced below.
    ASSERT_TRUE(end) << "still running after 1000 steps";
    EXPECT_EQ(game.Runtime().FrameCount(), c.framesRun);
    EXPECT_EQ(end->exitCode, c.exitCode);
    EXPECT_EQ(end->message, c.message);

    const auto again = session->Step();
    ASSERT_TRUE(again);
    EXPECT_EQ(again->exitCode, c.exitCode);
    EXPECT_EQ(game.Runtime().FrameCount(), c.framesRun) << "a frame ran after the end";
}

// The braces fill the settings by position: frame limit, seconds limit, then two strings left
// empty. Reordering the fields would change what both helpers mean.
app::SessionSettings Frames(int n) {
    return {n, std::nullopt, "", ""};
}
app::SessionSettings Seconds(double s) {
    return {std::nullopt, s, "", ""};
}

// Half a second is 30 frames, at 60 frames to the second. With a frame limit the end of the script
// does not stop the session: 10 frames run though the script waits for 3. A limit of 4 cuts off a
// 60-frame wait, so the impossible expectation after it is never reached and the code stays 0.
INSTANTIATE_TEST_SUITE_P(Session, SessionStops,
                         ::testing::Values(StopCase{"FrameLimit", Frames(5), "", 5, 0, ""},
                                           StopCase{"SecondsLimit", Seconds(0.5), "", 30, 0, ""},
                                           StopCase{"ScriptRunsOut", {}, "wait 3 frames\n", 3, 0, ""},
                                           StopCase{"FrameLimitOutlastsTheScript", Frames(10),
                                                    "wait 3 frames\n", 10, 0, ""},
                                           StopCase{"FrameLimitCutsTheScriptShort", Frames(4),
                                                    "wait 60 frames\nexpect scene x\n", 4, 0, ""},
                                           StopCase{"FailedStep",
                                                    {},
                                                    "wait 2 frames\nexpect scene Start\n",
                                                    2,
                                                    1,
                                                    "s.txt:2: expected scene 'Start', found 'TestGround'"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
