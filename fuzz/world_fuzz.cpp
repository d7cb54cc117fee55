// libFuzzer target for the world layout files: any bytes are read as one; a layout within its ranges or
// the one-line data error, never a crash.
#include <cstdint>
#include <cstdlib>

#include "FuzzFile.h"
#include "platform/core/DataFile.h"
#include "scenes/WorldLayout.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static fuzz::ScratchFile file(".json");
    try {
        const scenes::WorldLayout layout = scenes::WorldLayout::Load(file.Write(data, size));
        (void)layout;
    } catch (const sk::DataError& error) {
        const std::string message = error.what();
        if (message.empty() || message.find('\n') != std::string::npos) std::abort();
    }
    return 0;
}
