/*
 * Runs the program through a shell and collects its merged output and exit code.
 */
#include "support/BinaryRun.h"

#include <sys/wait.h>

#include <array>
#include <cstdio>

namespace test {

BinaryRun RunSkylark(const std::string& args, const std::string& env) {
    // The shell splits both strings into words, so a value containing spaces needs its own quotes.
    const std::string command = env + " " + SKYLARK_BINARY + " " + args + " 2>&1";
    BinaryRun run{-1, ""};
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return run;
    std::array<char, 4096> buffer{};
    size_t n;
    while ((n = fread(buffer.data(), 1, buffer.size(), pipe)) > 0) run.out.append(buffer.data(), n);
    const int status = pclose(pipe);
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

}  // namespace test
