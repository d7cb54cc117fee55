// --print-settings: the settings store of a data folder as JSON on stdout, read without changing anything
// on disk. Returns the exit code: 0 when printed, 1 (after one line on stderr) when there is no readable
// store (no folder, no file, a damaged or foreign file, a path that is not a regular file).
#pragma once
#include <string>

namespace app {

int PrintSettings(const std::string& dataDir);

}  // namespace app
