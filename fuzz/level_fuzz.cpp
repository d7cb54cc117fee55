// libFuzzer target for the level files: any bytes at all are read as one; the reader must either give a
// level it could win or throw its one-line data error, never crash or read out of bounds.
#include <cstdint>
#include <cstdlib>

#include "FuzzFile.h"
#include "missions/LevelFile.h"
#include "platform/core/DataFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static fuzz::ScratchFile file(".json");
    try {
        const LevelData level = LevelFile::Load(file.Write(data, size));
        if (level.timeLimit <= 0 || level.Route().empty()) std::abort();
    } catch (const sk::DataError& error) {
        const std::string message = error.what();
        if (message.empty() || message.find('\n') != std::string::npos) std::abort();
    }
    return 0;
}
