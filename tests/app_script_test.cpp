// Scripts through the binary: a malformed line stops the run before the first frame with exit code 2 and
// the line named; a step that fails on what the game shows stops it with exit code 1 when it is reached.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "support/Skylark.h"
#include "support/TestGame.h"

namespace {

using test::ProcessRun;

struct ScriptCase {
    const char* name;
    std::string line;
    std::string message;  // after "FILE:LINE: "
};

// Case names, not bytes, in test listings.
void PrintTo(const ScriptCase& c, std::ostream* os) {
    *os << c.name;
}

// Two good steps first: neither may run when a later line is malformed.
const std::string kPrologue = "print frame\nwait 1 frames\n";

class MalformedScripts : public ::testing::TestWithParam<ScriptCase> {};

// Three traces of a started run are looked for: output from the prologue, a trace file and a
// changed store.
TEST_P(MalformedScripts, ExitTwoBeforeTheFirstFrameNamingTheLine) {
    test::TempDir dir;
    // A good run first fills the store, so that the comparison at the end has settings to compare.
    ASSERT_EQ(test::Skylark("--headless --frames 2 --data-dir " + dir.Path()).exitCode, 0);
    const std::string before = test::StoredSettings(dir.Path());
    const std::string script = dir.Path() + "/bad.txt";
    const std::string trace = dir.Path() + "/trace.jsonl";
    std::ofstream(script) << kPrologue << GetParam().line << "\n";

    const ProcessRun run = test::Skylark("--headless --scene TestGround --script " + script + " --trace " +
                                         trace + " --data-dir " + dir.Path());
    EXPECT_EQ(run.exitCode, 2);
    // The prologue opens with a print step, so running even one step would show here.
    EXPECT_EQ(run.out, "") << "a step ran";
    // The raw stderr is compared, so not even a log line may come before the message.
    EXPECT_EQ(run.err, "skylark: " + script + ":3: " + GetParam().message + "\n");
    EXPECT_FALSE(std::filesystem::exists(trace)) << "a frame ran";
    EXPECT_EQ(test::StoredSettings(dir.Path()), before);
}

// FailingSteps has no use for these two: a wrong number is caught while parsing. The row adds the
// quoted token as it was typed, '3e9' and not 3000000000.
const std::string kFrames = "expected a whole number of frames from 0 to 2147483647, found ";
const std::string kSeconds = "expected a number of seconds from 0 up, found ";

// Some rows come in pairs that tell the word count from the words. "touch sideways" is too short
// and gets the usage line, while "touch sideways 0 1 1" has enough words and gets a complaint
// about 'sideways'; "expect bogus" and "expect bogus 1" differ in the same way. The range rows
// depend on the target type: 3e9 is whole but above 2147483647, and 1e39 fits a double but not the
// float behind sliderVal. A token of 300 letters is echoed as its first 80 and three dots.
INSTANTIATE_TEST_SUITE_P(
    Scripts, MalformedScripts,
    ::testing::Values(
        ScriptCase{"UnknownStep", "wiggle 3", "unknown step 'wiggle'"},
        ScriptCase{"HugeTokenIsClipped", std::string(300, 'w'),
                   "unknown step '" + std::string(80, 'w') + "...'"},
        ScriptCase{"TooManyWords", "load A B", "usage: load SCENE"},
        ScriptCase{"UnclosedQuote", "expect text score \"0 coins", "a quote that is not closed"},
        ScriptCase{"NegativeWait", "wait -1", kSeconds + "'-1'"},
        ScriptCase{"NanWait", "wait nan", kSeconds + "'nan'"},
        ScriptCase{"HexWait", "wait 0x10", kSeconds + "'0x10'"},
        ScriptCase{"WaitInMinutes", "wait 3 minutes", "expected 'frames' after the number, found 'minutes'"},
        ScriptCase{"FramesPastInt", "wait 3e9 frames", kFrames + "'3e9'"},
        ScriptCase{"TenBillionFrames", "wait 1e10 frames", kFrames + "'1e10'"},
        ScriptCase{"FramesFarPastInt", "wait 1e300 frames", kFrames + "'1e300'"},
        ScriptCase{"FractionOfAFrame", "wait 2.5 frames", kFrames + "'2.5'"},
        ScriptCase{"ActivateMaybe", "activate X maybe", "expected true or false, found 'maybe'"},
        ScriptCase{"KeyHold", "key hold A", "expected key down|up|press, found 'hold'"},
        ScriptCase{"UnknownKey", "key down Banana",
                   "expected a key name (A, 0, Up, PageUp, Escape, Space ...), found 'Banana'"},
        ScriptCase{"TouchSideways", "touch sideways", "usage: touch down|move FINGER X Y | touch up FINGER"},
        ScriptCase{"TouchSidewaysWithNumbers", "touch sideways 0 1 1",
                   "expected touch down|move|up, found 'sideways'"},
        ScriptCase{"HugeFinger", "touch down 1e300 1 1", "expected a finger number from 0, found '1e300'"},
        ScriptCase{"HugePosition", "touch down 0 1e300 1",
                   "expected a screen position in pixels, found '1e300'"},
        ScriptCase{"PointerNan", "pointer down nan 1", "expected a screen position in pixels, found 'nan'"},
        ScriptCase{"TiltTwoNumbers", "tilt 0 -0.5", "usage: tilt X Y Z"},
        ScriptCase{"AxisWord", "axis Vertical lots", "expected an axis value or 'off', found 'lots'"},
        ScriptCase{"ExpectBogus", "expect bogus", "usage: expect scene|active|setting|text|value ..."},
        ScriptCase{"ExpectBogusThing", "expect bogus 1",
                   "expected expect scene|active|setting|text|value, found 'bogus'"},
        ScriptCase{"ExpectUnknownOp", "expect value height ~ 3",
                   "expected ==, !=, <, <=, > or >=, found '~'"},
        ScriptCase{"CompareWithAWord", "expect value height > tall",
                   "expected a number to compare with, found 'tall'"},
        ScriptCase{"ExpectUnknownValue", "expect value altitude > 3",
                   "expected a named value (scene, frame, sliderVal, setting:KEY ...), found 'altitude'"},
        ScriptCase{"PrintUnknownValue", "print nothing",
                   "expected a named value (scene, frame, sliderVal, setting:KEY ...), found 'nothing'"},
        ScriptCase{"SetReadOnly", "set frame 3", "expected a value that can be set, found 'frame'"},
        ScriptCase{"SetIntPastRange", "set totalScore 1e300",
                   "expected a whole number for totalScore, found '1e300'"},
        ScriptCase{"SetIntFraction", "set totalScore 2.5",
                   "expected a whole number for totalScore, found '2.5'"},
        ScriptCase{"SetFloatPastRange", "set sliderVal 1e39",
                   "expected a number for sliderVal, found '1e39'"},
        ScriptCase{"SetBoolNumber", "set soundOff 1", "expected true or false for soundOff, found '1'"},
        ScriptCase{"NegativeTimeScale", "set timeScale -1",
                   "expected a number from 0 up for timeScale, found '-1'"}),
    [](const auto& info) { return std::string(info.param.name); });

class FailingSteps : public ::testing::TestWithParam<ScriptCase> {};

// No --scene is passed, so these scripts begin in the scene 'Start', which the ExpectAnotherScene
// row relies on.
TEST_P(FailingSteps, ExitOneWhenTheLineIsReachedNamingIt) {
    test::TempDir dir;
    const std::string script = dir.Path() + "/steps.txt";
    // The closing print step is a tripwire: if the script went on after the failure, a second
    // frame line would appear on stdout.
    std::ofstream(script) << kPrologue << GetParam().line << "\nprint frame\n";
    const ProcessRun run = test::Skylark("--headless --script " + script + " --data-dir " + dir.Path());
    EXPECT_EQ(run.exitCode, 1);
    // The prologue prints before its wait, so the frame number is still 0.
    EXPECT_EQ(run.out, "frame = 0\n") << "the steps before it ran, the ones after it did not";
    // The game is running by now and may have logged to stderr, so MessageLines is compared here,
    // not the raw text. The list must hold exactly one message.
    EXPECT_EQ(test::MessageLines(run.err),
              std::vector<std::string>{"skylark: " + script + ":3: " + GetParam().message})
        << run.err;
}

// These lines are well formed, and only the running game can refute them: an object, a method, a
// scene or a stored value is looked up when the step is reached. That is why "load Nowhere" ends
// in 1, while the same name given to --scene on the command line ends in 2. In the last row 200
// nines are clipped to 80, and 1000 is the score of a first run.
INSTANTIATE_TEST_SUITE_P(
    Scripts, FailingSteps,
    ::testing::Values(
        ScriptCase{"MessageToNobody", "message Nobody Hello",
                   "expected an active object named 'Nobody', found none"},
        ScriptCase{"MessageToAMissingMethod", "message Progress Nope",
                   "expected a method 'Nope' on 'Progress', found none"},
        ScriptCase{"LoadAMissingScene", "load Nowhere", "expected a registered scene, found 'Nowhere'"},
        ScriptCase{"ActivateNobody", "activate Nobody true", "expected an object named 'Nobody', found none"},
        ScriptCase{"ExpectAnotherScene", "expect scene FinalScene",
                   "expected scene 'FinalScene', found 'Start'"},
        ScriptCase{"ExpectAHugeSetting", "expect setting TotalScore " + std::string(200, '9'),
                   "expected setting 'TotalScore' = '" + std::string(80, '9') + "...', found '1000'"}),
    [](const auto& info) { return std::string(info.param.name); });

// The script checks itself through its last step, so exit code 0 already means that the frame
// count was right.
TEST(Scripts, AByteOrderMarkWindowsLineEndsAndTheLargestWholeNumbersAreAccepted) {
    test::TempDir dir;
    const std::string script = dir.Path() + "/bom.txt";
    // Binary mode keeps the bytes as written on any platform. The three bytes in front are the
    // UTF-8 byte order mark; unless they are skipped, the first line does not begin with # and is
    // no comment. The hex escape ends at # because that is not a hex digit; a letter from a to f
    // there would be taken into it.
    std::ofstream(script, std::ios::binary) << "\xEF\xBB\xBF# saved by a Windows editor\r\n"
                                               "set totalScore 2147483647\r\n"
                                               "wait 0 frames\r\n"
                                               "print totalScore\r\n"
                                               "message Progress ShowFullScreen\r\n"
                                               "wait 2 frames\r\n"
                                               "expect value frame == 2\r\n";
    const ProcessRun run = test::Skylark("--headless --script " + script + " --data-dir " + dir.Path());
    EXPECT_EQ(run.exitCode, 0) << run.err;
    // The exact match also shows that no carriage return from the line ends reaches the output.
    EXPECT_EQ(run.out, "totalScore = 2147483647\n");
}

}  // namespace
