/*
 * Runs the binary through the shell and gathers its exit code, stdout and stderr into one
 * ProcessRun. The other two functions work on such results: one filters stderr text, the other
 * hands back the stdout of a settings run.
 */
#include "support/Skylark.h"

#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace test {

ProcessRun Skylark(const std::string& args, const std::string& env) {
    static std::atomic<int> counter{0};
    // The process id keeps parallel test processes apart, the counter keeps calls within one
    // process apart.
    const std::filesystem::path errFile =
        std::filesystem::temp_directory_path() /
        ("skylark-stderr-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    const std::string command = env + " " + SKYLARK_BINARY + " " + args + " 2>" + errFile.string();
    ProcessRun run;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return run;
    std::array<char, 4096> buffer{};
    size_t n;
    while ((n = fread(buffer.data(), 1, buffer.size(), pipe)) > 0) run.out.append(buffer.data(), n);
    // Reached only at end of output, so the child is not cut off while still writing.
    const int status = pclose(pipe);
    // An end by signal has no exit code and gives -1.
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    std::stringstream err;
    err << std::ifstream(errFile).rdbuf();
    run.err = err.str();
    std::filesystem::remove(errFile);
    return run;
}

std::vector<std::string> MessageLines(const std::string& err) {
    std::vector<std::string> lines;
    std::istringstream in(err);
    std::string line;
    while (std::getline(in, line))
        if (line.rfind("[", 0) != 0) lines.push_back(line);  // log lines start with their time stamp
    return lines;
}

std::string StoredSettings(const std::string& dataDir) {
    return Skylark("--headless --print-settings --data-dir " + dataDir).out;
}

}  // namespace test
