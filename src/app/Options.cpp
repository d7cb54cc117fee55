#include "app/Options.h"

#include <CLI/CLI.hpp>
#include <cstdlib>
#include <iostream>

namespace app {

std::string DefaultDataDir() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::string(xdg) + "/skylark";
    if (const char* home = std::getenv("HOME"); home && *home) return std::string(home) + "/.local/share/skylark";
    return "skylark-data";
}

namespace {
// CLI11's own range messages print the full range of a double; say plainly what was wrong instead.
CLI::Validator Positive(const std::string& what) {
    return CLI::Validator(
        [what](std::string& text) -> std::string {
            char* end = nullptr;
            const double value = std::strtod(text.c_str(), &end);
            if (text.empty() || *end != '\0' || !(value > 0)) return "'" + text + "' is not " + what;
            return "";
        },
        what);
}

// Plain decimal only: CLI11 would read "010" as octal and "0x10" as hex.
CLI::Validator FramesPerSecond() {
    return CLI::Validator(
        [](std::string& text) -> std::string {
            const bool digits = !text.empty() && text.size() <= 4 && text[0] != '0' &&
                                text.find_first_not_of("0123456789") == std::string::npos;
            if (!digits || std::stoi(text) > 1000) return "'" + text + "' is not a whole number from 1 to 1000";
            return "";
        },
        "1 to 1000");
}
}  // namespace

ParseResult ParseOptions(int argc, char** argv, Options& o) {
    CLI::App cli{"Skylark: a small 3-D arcade flying game", "skylark"};
    cli.set_version_flag("--version", std::string("skylark ") + SKYLARK_VERSION);
    cli.add_flag("--headless", o.headless, "Run without a window, sound device or GPU");
    cli.add_option("--frames", o.frames, "Stop after N frames")->check(Positive("a positive whole number"));
    cli.add_option("--seconds", o.seconds, "Stop after S seconds of the run")->check(Positive("a positive number of seconds"));
    cli.add_option("--fps", o.fps, "Frames per second of headless and scripted runs (1-1000, default 60)")
        ->check(FramesPerSecond());
    cli.add_option("--scene", o.scene, "Open this scene instead of the first one");
    cli.add_option("--level", o.level, "Level number (1-15) for the flying scene")->check(CLI::Range(1, 15));
    cli.add_option("--plane", o.plane, "Plane number (1-10) for the flying scene")->check(CLI::Range(1, 10));
    cli.add_option("--data-dir", o.dataDir, "Where the settings store and logs live");
    cli.add_flag("--print-settings", o.printSettings, "Print the settings store as JSON and exit");
    cli.add_option("--host-log", o.hostLog, "Append every command sent to the host to this file");
    cli.add_option("--script", o.script, "Drive the game from a script of timed steps");
    cli.add_option("--screenshot", o.screenshot, "Write a PNG of the last frame (with --frames)");
    cli.add_option("--trace", o.trace, "Write one JSON line per frame of the plane's flight");
    try {
        cli.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        std::cout << cli.help();
        return {0};
    } catch (const CLI::CallForVersion&) {
        std::cout << "skylark " << SKYLARK_VERSION << "\n";
        return {0};
    } catch (const CLI::ParseError& e) {
        std::string message = e.what();
        if (const auto newline = message.find('\n'); newline != std::string::npos) message.resize(newline);
        std::cerr << "skylark: " << message << " (see --help)\n";
        return {2};
    }
    if (o.dataDir.empty()) o.dataDir = DefaultDataDir();
    return {};
}

}  // namespace app
