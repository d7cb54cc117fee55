// Runs a program the way a player or a script would, keeping its stdout and stderr apart, so tests can
// check that stdout holds only what was asked for and count the lines on stderr.
#pragma once
#include <string>
#include <vector>

namespace test {

struct ChildRun {
    int exitCode = -1;  // -1 when it did not exit by itself (a signal, or killed at the time limit)
    bool timedOut = false;
    std::string out;
    std::string err;
};

// Starts argv[0] (searched on PATH) with `env` ("NAME=value") added to this process's environment, and
// kills it when it runs longer than `timeoutSeconds`, so a hang fails the test instead of stalling it.
ChildRun RunChild(const std::vector<std::string>& argv, const std::vector<std::string>& env = {},
                  int timeoutSeconds = 120);

// The lines of a text; a last line without its newline counts too.
std::vector<std::string> LinesOf(const std::string& text);

}  // namespace test
