// The command line of the skylark binary.
#pragma once
#include <optional>
#include <string>

namespace app {

struct Options {
    bool headless = false;
    bool autopilot = false;
    std::optional<int> frames;
    std::optional<double> seconds;
    int fps = 60;  // frames per second of the fixed clock that headless and scripted runs advance by
    std::string scene;
    std::optional<int> level;
    std::optional<int> plane;
    std::string world;  // a layout in assets/worlds; empty: the test ground's
    std::string dataDir;
    bool printSettings = false;
    bool printNotifications = false;
    std::string hostLog;
    std::string channel;
    std::string adFeed;
    std::string script;
    std::string screenshot;
    std::string trace;
    std::string quality;  // "low" or "high"; empty: the store's "Quality", else the default
    bool vsync = true;
    std::optional<int> windowWidth, windowHeight;
    std::string lang;  // "zh" or "en"; empty: the settings page's choice, else the system locale
};

struct ParseResult {
    std::optional<int> exitCode;  // set when the program should stop now (help, version, bad option)
};

// Parses argv into `options`. Prints help or version to stdout, and a one-line error naming a bad or
// unknown option to stderr (exit code 2).
ParseResult ParseOptions(int argc, char** argv, Options& options);

// $XDG_DATA_HOME/skylark, else ~/.local/share/skylark, else ./skylark-data.
std::string DefaultDataDir();

}  // namespace app
