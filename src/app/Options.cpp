/*
 * Turns the command line into an Options record, or into an exit code when the run must end at
 * once. CLI11 does the parsing; each validator here looks at one option's text and returns an
 * empty string to accept it or the reason for refusing it. The window size and the vsync word are
 * first read as text and converted after the parse, and an empty data folder gets its default
 * there too.
 */
#include "app/Options.h"

#include <CLI/CLI.hpp>
#include <cstdlib>
#include <iostream>
#include <limits>

#include "app/UserText.h"
#include "platform/net/Download.h"

namespace app {

// A variable that is set but empty counts as unset, which avoids a path starting at the root. With
// neither variable the folder is relative to the working directory.
std::string DefaultDataDir() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::string(xdg) + "/skylark";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::string(home) + "/.local/share/skylark";
    return "skylark-data";
}

namespace {
// CLI11's own checks take "0x10" and "inf" for numbers and print ranges in full; say plainly what was
// wrong instead.
CLI::Validator Positive(const std::string& what) {
    return CLI::Validator(
        [what](std::string& text) -> std::string {
            const auto value = ParseNumber(text);
            // Written as a negated comparison so that a NaN, for which every comparison is false,
            // is refused as well.
            if (!value || !(*value > 0)) return Echo(text) + " is not " + what;
            return "";
        },
        what);
}

// A transform, not a check: it hands CLI11 the number in plain digits, which CLI11 would otherwise read
// as octal when it starts with 0.
CLI::Validator WholeNumber(int low, int high, const std::string& what) {
    return CLI::Validator(
        [=](std::string& text) -> std::string {
            const auto value = ParseWholeNumber(text);
            if (!value || *value < low || *value > high) return Echo(text) + " is not " + what;
            // The rewritten text is what CLI11 converts next: "010" is passed on as "10" and so is
            // not read as 8.
            text = std::to_string(*value);
            return "";
        },
        what);
}

// Plain decimal only: CLI11 would read "010" as octal and "0x10" as hex.
CLI::Validator FramesPerSecond() {
    return CLI::Validator(
        [](std::string& text) -> std::string {
            // Ruling out a leading 0 refuses both "0" and "010". Four digits are enough for 1000
            // and keep the conversion below from overflowing.
            const bool digits = !text.empty() && text.size() <= 4 && text[0] != '0' &&
                                text.find_first_not_of("0123456789") == std::string::npos;
            // The order matters: `stoi` runs only once the text is known to be digits, as it
            // throws on text without a number. "1001" gets past the first test and is refused by
            // the second.
            if (!digits || std::stoi(text) > 1000)
                return "'" + text + "' is not a whole number from 1 to 1000";
            return "";
        },
        "1 to 1000");
}
// One of a few words, told back in plain words when it is none of them.
CLI::Validator OneOf(const std::string& first, const std::string& second) {
    // The words are captured by copy because the validator runs during the parse, long after these
    // references have ended.
    return CLI::Validator(
        [=](std::string& text) -> std::string {
            if (text != first && text != second) return Echo(text) + " is not " + first + " or " + second;
            return "";
        },
        first + "|" + second);
}

// "WxH" in plain digits, each side a size a window can have.
CLI::Validator WindowSize() {
    return CLI::Validator(
        [](std::string& text) -> std::string {
            const auto x = text.find('x');
            // Without an x both sides stay empty, which the size test below refuses like any wrong
            // size.
            const auto w = x == std::string::npos ? std::nullopt : ParseWholeNumber(text.substr(0, x));
            const auto h = x == std::string::npos ? std::nullopt : ParseWholeNumber(text.substr(x + 1));
            // Refuses signs, spaces and points in either side, whatever the number reader itself
            // would accept.
            const bool digitsOnly = text.find_first_not_of("0123456789x") == std::string::npos;
            // A side that could not be read counts as 0 and so falls below the lower limit.
            // "800x600" passes, while "800x" and "63x600" do not.
            const auto side = [](const std::optional<int>& v) {
                return v.value_or(0) >= 64 && v.value_or(0) <= 8192;
            };
            if (!digitsOnly || !side(w) || !side(h))
                return Echo(text) + " is not a window size WxH (64 to 8192 pixels a side)";
            return "";
        },
        "WxH");
}
// An address the downloader may fetch from, so a typo is told at once rather than as missing ads.
CLI::Validator WebAddress() {
    return CLI::Validator(
        [](std::string& text) -> std::string {
            if (!sk::net::IsAllowedUrl(text)) return Echo(text) + " is not an http:// or https:// address";
            return "";
        },
        "URL");
}
}  // namespace

// An empty result tells the caller to go on; otherwise it holds the exit code, 0 after help or
// version and 2 after a wrong option. CLI11 writes straight into `o`, so options not given keep
// the values it came with.
ParseResult ParseOptions(int argc, char** argv, Options& o) {
    CLI::App cli{"Skylark: a small 3-D arcade flying game", "skylark"};
    cli.set_version_flag("--version", std::string("skylark ") + SKYLARK_VERSION);
    cli.add_flag("--headless", o.headless, "Run without a window, sound device or GPU");
    // This has to be a transform: CLI11 drops what a plain check does to the text, and the plain
    // digits would be lost.
    cli.add_option("--frames", o.frames, "Stop after N frames")
        ->transform(WholeNumber(1, std::numeric_limits<int>::max(), "a positive whole number"));
    cli.add_option("--seconds", o.seconds, "Stop after S seconds of the run")
        ->check(Positive("a positive number of seconds"));
    // A check is enough here, since text with a leading 0 is refused and not rewritten.
    cli.add_option("--fps", o.fps, "Frames per second of headless and scripted runs (1-1000, default 60)")
        ->check(FramesPerSecond());
    cli.add_flag(
        "--autopilot", o.autopilot,
        "A pilot flies the level; headless, one line per mission event, exit 0 on a win, 1 on a fail");
    // Only the running engine knows its scenes, so the name is not checked here but in RunGame.
    cli.add_option("--scene", o.scene, "Open this scene instead of the first one");
    cli.add_option("--level", o.level, "Level number (1-15) for the flying scene")
        ->transform(WholeNumber(1, 15, "a level from 1 to 15"));
    cli.add_option("--plane", o.plane, "Plane number (1-10) for the flying scene")
        ->transform(WholeNumber(1, 10, "a plane from 1 to 10"));
    cli.add_option("--world", o.world, "World to fly in: testground, forest, desert or snow (assets/worlds)");
    cli.add_option("--data-dir", o.dataDir, "Where the settings store and logs live");
    cli.add_flag("--print-settings", o.printSettings, "Print the settings store as JSON and exit");
    cli.add_flag("--notifications", o.printNotifications, "Print the scheduled reminders and exit");
    cli.add_option("--host-log", o.hostLog,
                   "Append every command sent to the host, and its answers, to this file");
    cli.add_option("--channel", o.channel,
                   "Channel settings the desktop host answers with (JSON; default assets/host/channel.json)");
    cli.add_option("--ad-feed", o.adFeed,
                   "Address the desktop host's ad pictures are served from (default: the feed's baseUrl)")
        ->check(WebAddress());
    cli.add_option("--script", o.script, "Drive the game from a script of timed steps");
    cli.add_option("--screenshot", o.screenshot, "Write a PNG of the last frame (with --frames)");
    cli.add_option("--trace", o.trace, "Write one JSON line per frame of the plane's flight");
    cli.add_option("--quality", o.quality, "Rendering quality: low (fastest) or high (smooth edges)")
        ->check(OneOf("low", "high"));
    // Holds the word until the parse is over, as the option itself is a yes or no. The starting
    // value is what applies when the option is not given.
    std::string vsync = "on";
    cli.add_option("--vsync", vsync, "Wait for the display between frames: on (default) or off")
        ->check(OneOf("on", "off"));
    std::string window;
    cli.add_option("--window", window, "Window size in pixels, WxH (default 1280x800)")->check(WindowSize());
    cli.add_option("--lang", o.lang, "Language of the texts: zh (Chinese, the default) or en (English)")
        ->check(OneOf("zh", "en"));
    try {
        // Help and version requests arrive as exceptions too. Their types derive from ParseError,
        // so they must be caught before it or they would end as errors with exit code 2.
        cli.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        std::cout << cli.help();
        return {0};
    } catch (const CLI::CallForVersion&) {
        std::cout << "skylark " << SKYLARK_VERSION << "\n";
        return {0};
    } catch (const CLI::ParseError& e) {
        std::string message = e.what();
        // CLI11's message may run over several lines or repeat a long argument; cutting it at the
        // first line break and then clipping it keeps the error to one short line.
        if (const auto newline = message.find('\n'); newline != std::string::npos) message.resize(newline);
        std::cerr << "skylark: " << Clip(message, 160) << " (see --help)\n";
        return {2};
    }
    // Filled in after the parse, so a folder given on the command line wins, and an empty one is
    // treated as not given.
    if (o.dataDir.empty()) o.dataDir = DefaultDataDir();
    o.vsync = vsync == "on";
    // The check has already passed, so the x is there and both sides are from 64 to 8192:
    // "1280x800" gives 1280 and 800. Without the option both stay unset, and RunGame leaves the
    // runtime's own window size in place.
    if (!window.empty()) {
        const auto x = window.find('x');
        o.windowWidth = std::stoi(window.substr(0, x));
        o.windowHeight = std::stoi(window.substr(x + 1));
    }
    return {};
}

}  // namespace app
