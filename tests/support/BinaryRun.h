// The skylark binary run as a player or a script would run it, for tests of the whole program.
#pragma once
#include <string>

namespace test {

struct BinaryRun {
    int exitCode;     // -1 when the process could not be run or did not exit normally
    std::string out;  // stdout and stderr together
};

// Runs the binary with `args`, prefixed by `env` (e.g. "env SDL_VIDEODRIVER=offscreen").
BinaryRun RunSkylark(const std::string& args, const std::string& env = "");

}  // namespace test
