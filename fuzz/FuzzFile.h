// For targets whose entry point reads a file: the input written to a scratch file of this process,
// replaced on every run, removed at exit.
#pragma once
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace fuzz {

class ScratchFile {
public:
    explicit ScratchFile(const char* suffix) {
        const char* dir = std::getenv("TMPDIR");
        path_ =
            std::string(dir && *dir ? dir : "/tmp") + "/skylark-fuzz-" + std::to_string(getpid()) + suffix;
    }
    ~ScratchFile() { std::remove(path_.c_str()); }

    const std::string& Write(const uint8_t* data, size_t size) {
        if (FILE* file = std::fopen(path_.c_str(), "wb")) {
            if (size) std::fwrite(data, 1, size, file);
            std::fclose(file);
        }
        return path_;
    }

private:
    std::string path_;
};

}  // namespace fuzz
