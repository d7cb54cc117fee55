// The skylark binary run the way a player or a script runs it, with stdout and stderr kept apart.
#pragma once
#include <string>
#include <vector>

namespace test {

struct ProcessRun {
    int exitCode = -1;
    std::string out;
    std::string err;
};

// `env` goes before the binary (e.g. "env -u DISPLAY SDL_VIDEODRIVER=offscreen").
ProcessRun Skylark(const std::string& args, const std::string& env = "");
// The lines of stderr that are the binary's own messages, leaving out the engine's log lines.
std::vector<std::string> MessageLines(const std::string& err);
// What --print-settings shows for a data folder.
std::string StoredSettings(const std::string& dataDir);

}  // namespace test
