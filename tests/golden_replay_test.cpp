// The golden flight: a scripted flight through the binary must trace exactly the committed flight, so a
// change anywhere in the flight model, the physics or the clock shows at once.
#include <gtest/gtest.h>

#include "golden_trace.h"
#include "support/TestGame.h"

namespace {

// Paths are resolved against the source tree, so the committed files are found whatever folder the
// test runs from.
std::string Source(const char* file) {
    return std::string(SKYLARK_SOURCE_DIR) + "/" + file;
}

// Starts each line with a newline and an indent so the list hangs below the message it is appended
// to; no lines give an empty string.
std::string Report(const golden::Lines& lines) {
    std::string text;
    for (const std::string& line : lines) text += "\n  " + line;
    return text;
}

TEST(GoldenReplay, TheScriptedTestGroundFlightTracesTheCommittedFlight) {
    test::TempDir dir;
    const golden::Flight flight = golden::Fly(SKYLARK_BINARY, SKYLARK_SOURCE_DIR, dir.Path());
    ASSERT_EQ(flight.exitCode, 0) << flight.output;
    // 540 frames are nine seconds at 60 a second. A flight that stopped early ends the test here,
    // before its hash is compared.
    ASSERT_GE(flight.trace.size(), 540u) << "the flight is about ten seconds at 60 frames a second";

    const golden::Lines committed = golden::ReadLines(Source(golden::kHashFile));
    ASSERT_EQ(committed.size(), 1u) << golden::kHashFile << " holds the hash on one line";
    const golden::Lines reference = golden::ReadLines(Source(golden::kReferenceFile));
    const std::string how =
        "\nIf the flight changed on purpose, run golden_trace --update from the build folder "
        "and commit tests/golden/ (README, Tests).";
    // The hash covers the full trace while the reference holds sampled frames. A mismatch can
    // therefore come with a short or even empty list of changes, when the flight moved just
    // between samples.
    const std::string hash = golden::HashText(golden::Fnv1a64(flight.trace));
    EXPECT_EQ(hash, committed.front())
        << "the golden flight moved:" << Report(golden::Changes(reference, flight.trace)) << how;
    // Compared only once the hash agrees: a moved flight would merely report the same changes
    // twice. A failure here means the committed hash and the committed reference belong to
    // different flights.
    if (hash == committed.front()) {
        EXPECT_TRUE(golden::Sampled(flight.trace) == reference)
            << "the reference trace is not this flight's:" << Report(golden::Changes(reference, flight.trace))
            << how;
    }
}

TEST(GoldenReplay, TheHashIsFnv1a64OverNewlineEndedLines) {
    // Values of FNV-1a 64 worked out apart from this code: a change of the hash itself must not pass for a
    // change of the flight.
    const struct {
        // No lines leave the hash at its starting value, while one empty line still feeds it a
        // newline. {"a", "b"} and {"a\nb"} both feed a, newline, b, newline and so must agree;
        // {"ab"} lacks the inner newline and must not.
        golden::Lines lines;
        const char* hash;
    } cases[] = {
        {{}, "cbf29ce484222325"},         {{""}, "af63c74c8601c8dd"},     {{"a"}, "089bdc07b544e7b2"},
        {{"a", "b"}, "78ed6781f136a14e"}, {{"a\nb"}, "78ed6781f136a14e"}, {{"ab"}, "e71ff9190541eb20"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(golden::HashText(golden::Fnv1a64(c.lines)), c.hash) << ::testing::PrintToString(c.lines);
}

TEST(GoldenReplay, ChangesNameEachMovedFieldFromItsFirstFrameWithItsLargestChange) {
    const golden::Lines reference = {
        R"({"frame":30,"height":100.0,"position":[1.0,2.0,3.0],"state":"flying"})",
        R"({"frame":60,"height":100.0,"position":[1.0,2.0,3.0],"state":"flying"})",
        R"({"frame":90,"height":100.0,"position":[1.0,2.0,3.0],"state":"flying"})",
    };
    // Frame 45 is absent from the reference. Its height of 7.0 would be a change of 93 and win as
    // the largest if it were counted.
    const golden::Lines trace = {
        R"({"frame":30,"height":100.0,"position":[1.0,2.0,3.0],"state":"flying"})",
        R"({"frame":45,"height":7.0,"position":[9.0,9.0,9.0],"state":"dead"})",
        R"({"frame":60,"height":100.5,"position":[1.0,2.5,3.0],"state":"flying"})",
        R"({"frame":90,"height":98.0,"position":[1.0,2.0,3.0],"state":"dead"})",
    };
    // Height moves by 0.5 at frame 60 and by 2.0 at frame 90, so the first and the largest change
    // fall on different frames. Array elements are named by index, and text has no largest change.
    EXPECT_EQ(golden::Changes(reference, trace),
              (golden::Lines{"height: from frame 60 (100.0 -> 100.5), largest change 2.0 at frame 90",
                             "position[1]: from frame 60 (2.0 -> 2.5), largest change 0.5 at frame 60",
                             "state: from frame 90 (\"flying\" -> \"dead\")"}))
        << "frames between the reference's do not count";
    EXPECT_TRUE(golden::Changes(reference, reference).empty());

    // Keeps frames 30 and 45, so reference frames 60 and 90 are missing. Frame 30 is unchanged,
    // hence no field is listed.
    const golden::Lines shorter(trace.begin(), trace.begin() + 2);
    EXPECT_EQ(golden::Changes(reference, shorter),
              (golden::Lines{"2 of the reference's 3 frames are missing from this trace",
                             "the reference ends at frame 90, this trace at frame 45"}));
}

}  // namespace
