// The same flight at every frame rate: the design's per-frame numbers are read as per 60 fps frame and
// spread over the real frame time, so a run at any fixed clock (--fps) flies like one at 60.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "platform/core/Mathf.h"
#include "support/Skylark.h"
#include "support/TestGame.h"

namespace {

using sk::mathf::EaseFraction;
using sk::mathf::FrameFraction;

// The gap a follow leaves after `seconds` of frames of 1/fps s each.
float GapAfter(float perFrame, int fps, float seconds) {
    const float dt = 1.0f / static_cast<float>(fps);
    float gap = 1.0f;
    // Rounding gives the nearest whole number of frames, where a plain cast would drop one if the
    // product fell just under it. Each frame leaves 1 - fraction of the gap, so 0.08 over 60
    // frames at 60 fps leaves 0.92 to the 60th power, about 0.0067.
    for (int i = 0; i < static_cast<int>(std::lround(seconds * fps)); ++i)
        gap -= gap * FrameFraction(perFrame, dt);
    return gap;
}

TEST(FrameFraction, AtSixtyFramesPerSecondIsTheDesignFractionBitForBit) {
    const float dt = 1.0f / 60.0f;
    EXPECT_EQ(sk::mathf::DesignFrames(dt), 1.0f);
    for (const float rate : {4.0f, 5.0f, 10.0f, 12.0f, 0.3f})
        EXPECT_EQ(EaseFraction(rate, dt), sk::mathf::Clamp01(rate * dt)) << rate;
    // The comparison is exact, so at 60 fps the fraction has to come back as it went in. Even a
    // rounding error from computing 1 - (1 - k) would fail.
    for (const float k : {0.07f, 0.08f, 0.14f, 0.2f, 0.999f}) EXPECT_EQ(FrameFraction(k, dt), k) << k;
}

TEST(FrameFraction, ClosesTheSameShareOfTheGapPerSecondAtAnyRate) {
    for (const float k : {0.08f, 0.2f, 4.0f / 60.0f}) {
        // The gaps are compared as a ratio because they are small after a second: with k at 0.08
        // only about 0.0067 is left, and an absolute tolerance of 1e-3 would be loose.
        const float atSixty = GapAfter(k, 60, 1.0f);
        for (const int fps : {24, 30, 90, 144, 240})
            EXPECT_NEAR(GapAfter(k, fps, 1.0f) / atSixty, 1.0f, 1e-3f)
                << "k " << k << " at " << fps << " fps";
    }
}

TEST(FrameFraction, SnapsAtOneAndStandsStillWithoutTime) {
    for (const float dt : {1.0f / 30.0f, 1.0f / 60.0f, 1.0f / 144.0f}) {
        // A fraction of 1 closes the whole gap in one frame, however short. The rate of 90 is 90 /
        // 60 = 1.5 per design frame and is clamped to 1.
        EXPECT_EQ(FrameFraction(1.0f, dt), 1.0f) << dt;
        EXPECT_EQ(FrameFraction(3.0f, dt), 1.0f) << "clamped into 0..1";
        EXPECT_EQ(EaseFraction(90.0f, dt), 1.0f) << "a rate of 60 or more snaps";
    }
    EXPECT_EQ(FrameFraction(0.5f, 0.0f), 0.0f);
    EXPECT_EQ(FrameFraction(-0.5f, 1.0f / 60.0f), 0.0f);
}

std::string Script(const std::string& name) {
    return std::string(SKYLARK_SOURCE_DIR) + "/tests/scripts/" + name;
}

// The last sample of a flight's trace, with turn and climb measured against the first. An empty
// trace leaves all of it at zero, which the reference checks below reject.
struct FlightEnd {
    int frames = 0;
    double time = 0.0;
    float speed = 0.0f;
    float heading = 0.0f;
    float turn = 0.0f;   // heading change since the first frame, the short way round
    float climb = 0.0f;  // height gained since the first frame
};

// Flies the manoeuvre script on the airborne test ground with a fixed clock of `fps`.
FlightEnd FlyManoeuvre(int fps) {
    test::TempDir dir;
    const std::string trace = dir.Path() + "/trace.jsonl";
    const test::ProcessRun run =
        test::Skylark("--headless --fps " + std::to_string(fps) + " --scene TestGroundAir --script " +
                      Script("frame_rate_manoeuvre.txt") + " --trace " + trace + " --data-dir " + dir.Path());
    EXPECT_EQ(run.exitCode, 0) << run.err;
    std::ifstream in(trace);
    std::string line;
    FlightEnd end;
    float startHeight = 0.0f, startHeading = 0.0f;
    while (std::getline(in, line)) {
        const auto sample = nlohmann::json::parse(line);
        // The count is compared before it is raised, so only the first line sets the start values,
        // while every line is counted.
        if (end.frames++ == 0) {
            startHeight = sample["position"][1];
            startHeading = sample["euler"][1];
        }
        end.time = sample["time"];
        end.speed = sample["speed"];
        end.heading = sample["euler"][1];
        // From 350 to 10 degrees this gives 20, not -340. A turn of more than half a circle comes
        // out the other way round: 200 reads as -160.
        end.turn = sk::mathf::DeltaAngle(startHeading, end.heading);
        end.climb = sample["position"][1].get<float>() - startHeight;
    }
    return end;
}

class FrameRate : public ::testing::TestWithParam<int> {};

TEST_P(FrameRate, FliesTheManoeuvreAsAtSixtyFramesPerSecond) {
    const int fps = GetParam();
    const FlightEnd reference = FlyManoeuvre(60);
    // Two flights that both did nothing would agree, so the reference must first show speed, climb
    // and turn.
    ASSERT_GT(reference.speed, 60.0f) << "full throttle";
    ASSERT_GT(reference.climb, 20.0f) << "the climb";
    ASSERT_GT(std::fabs(reference.turn), 90.0f) << "the turn";

    const FlightEnd end = FlyManoeuvre(fps);
    // The trace holds one sample a frame for ten seconds: 300 at 30 fps, 1440 at 144.
    EXPECT_EQ(end.frames, 10 * fps);
    EXPECT_NEAR(end.time, 10.0, 1e-4);
    EXPECT_NEAR(end.speed, reference.speed, 0.02f * reference.speed);
    // The difference is taken the short way round, so headings of 359 and 1 are 2 degrees apart.
    EXPECT_NEAR(sk::mathf::DeltaAngle(reference.heading, end.heading), 0.0f, 2.0f);
}

INSTANTIATE_TEST_SUITE_P(Rates, FrameRate, ::testing::Values(30, 60, 90, 144),
                         [](const auto& info) { return "Fps" + std::to_string(info.param); });

TEST(FpsOption, TakesAWholeNumberFrom1To1000AndRejectsAnythingElseInOneLine) {
    test::TempDir dir;
    // Covers both sides of the range, a sign, a fraction and plain text. The padded and
    // hexadecimal forms and the trailing letter catch a parser that guesses a base or stops at the
    // first bad character.
    for (const std::string value : {"0", "1001", "-5", "2.5", "abc", "010", "0x10", "60x"}) {
        const test::ProcessRun run =
            test::Skylark("--headless --frames 2 --fps " + value + " --data-dir " + dir.Path());
        EXPECT_EQ(run.exitCode, 2) << value << ": " << run.err;
        EXPECT_TRUE(run.out.empty()) << value << ": " << run.out;
        EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << value << ": " << run.err;
        EXPECT_NE(run.err.find("--fps"), std::string::npos) << value << ": " << run.err;
    }
    // Both ends of the range are themselves accepted.
    for (const std::string value : {"1", "1000"})
        EXPECT_EQ(
            test::Skylark("--headless --frames 2 --fps " + value + " --data-dir " + dir.Path()).exitCode, 0)
            << value;
}

}  // namespace
