// F11 in a real X window on a bare X server (Xvfb with a 720-line screen and no window manager): full
// screen covers the display and the second press brings the window back where it was; the window the game
// opens by itself fits that screen. The X server's own geometry is read, not what SDL believes.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "support/ChildProcess.h"
#include "support/TestGame.h"

namespace {

// Prints "start WxH+X+Y", then the same after each F11; exits 77 without the X tools.
const char* const kProbe = R"(
for tool in xvfb-run xdotool xwininfo; do command -v $tool >/dev/null || exit 77; done
"$SKYLARK" --data-dir "$DIR" --scene MainMenu --seconds 90 $WINDOW 2>"$DIR/log" &
pid=$!
win=$(xdotool search --sync --pid $pid | head -1)
geom() { xwininfo -id $win | awk '/Absolute upper-left X/{x=$4} /Absolute upper-left Y/{y=$4}
  /Width:/{w=$2} /Height:/{h=$2} END{print w "x" h "+" x "+" y}'; }
settle() { last=$(geom); for i in $(seq 50); do sleep 0.1; now=$(geom); [ "$now" = "$last" ] && [ "$now" != "$1" ] && break; last=$now; done; echo "$2 $now"; }
for i in $(seq 100); do grep -q "scene 'MainMenu'" "$DIR/log" && break; sleep 0.1; done
sleep 1
before=$(geom); echo "start $before"
xdotool mousemove 400 300
xdotool key F11; settle "$before" on
xdotool key F11; settle "1280x720+0+0" off
kill $pid; wait $pid 2>/dev/null
exit 0
)";

std::string Probe(const std::string& windowArgument) {
    test::TempDir dir;
    const test::ChildRun run =
        test::RunChild({"xvfb-run", "-a", "-s", "-screen 0 1280x720x24", "sh", "-c", kProbe},
                       {"SKYLARK=" SKYLARK_BINARY, "DIR=" + dir.Path(), "WINDOW=" + windowArgument,
                        "SDL_AUDIODRIVER=dummy", "SDL_VIDEODRIVER=x11"},
                       120);
    if (run.exitCode == 77) return "skip";
    EXPECT_EQ(run.exitCode, 0) << run.err;
    return run.out;
}

TEST(FullScreen, F11CoversTheDisplayWithoutAWindowManagerAndTheSecondPressRestoresTheWindow) {
    const std::string out = Probe("--window 960x600");
    if (out == "skip") GTEST_SKIP() << "xvfb-run, xdotool or xwininfo missing";
    EXPECT_EQ(out, "start 960x600+160+60\non 1280x720+0+0\noff 960x600+160+60\n");
}

TEST(FullScreen, TheWindowTheGameChoosesFitsA720LineScreenAndComesBackToThatSize) {
    const std::string out = Probe("");
    if (out == "skip") GTEST_SKIP() << "xvfb-run, xdotool or xwininfo missing";
    const auto lines = test::LinesOf(out);
    ASSERT_EQ(lines.size(), 3u) << out;
    int w = 0, h = 0, x = 0, y = 0;
    ASSERT_EQ(std::sscanf(lines[0].c_str(), "start %dx%d+%d+%d", &w, &h, &x, &y), 4) << out;
    EXPECT_LE(y + h, 720) << "not clipped off the screen's bottom";
    EXPECT_LE(x + w, 1280);
    EXPECT_NEAR(static_cast<double>(w) / h, 1.6, 0.01) << "the 16:10 layout";
    EXPECT_EQ(lines[1], "on 1280x720+0+0");
    EXPECT_EQ(lines[2], "off " + lines[0].substr(6));
}

}  // namespace
