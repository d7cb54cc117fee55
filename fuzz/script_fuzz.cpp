// libFuzzer target for the script language: any bytes are read as a script. Reading either gives steps or
// one line naming the line of the script that is wrong, never a crash.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "app/ScriptRunner.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const sk::Result<app::ScriptRunner> script = app::ScriptRunner::Parse(text, "fuzz.txt");
    if (!script) {
        const std::string& message = script.Error();
        if (message.rfind("fuzz.txt:", 0) != 0 || message.find('\n') != std::string::npos) std::abort();
    }
    return 0;
}
