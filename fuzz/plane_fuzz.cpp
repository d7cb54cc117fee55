// libFuzzer target for the planes file: any bytes at all are read as one; the reader must either give
// planes within its promises or throw its one-line data error, never crash or read out of bounds.
#include <cstdint>
#include <cstdlib>

#include "FuzzFile.h"
#include "flight/PlaneCatalog.h"
#include "platform/core/DataFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static fuzz::ScratchFile file(".json");
    try {
        const std::vector<PlaneRecord> planes = PlaneCatalog::Load(file.Write(data, size));
        for (const PlaneRecord& plane : planes)
            if (plane.name.empty() || plane.price < 0 || !(plane.mass > 0.0f)) std::abort();
    } catch (const sk::DataError& error) {
        const std::string message = error.what();
        if (message.empty() || message.find('\n') != std::string::npos) std::abort();
    }
    return 0;
}
