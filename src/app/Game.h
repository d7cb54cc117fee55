// The whole run of the binary for parsed options: open the store, start the runtime, play frames until a
// stop condition, then write what was asked for. Returns the process exit code.
#pragma once
#include "app/Options.h"

namespace app {

int RunGame(const Options& options);

}  // namespace app
