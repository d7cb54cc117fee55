// The host every command goes to: the current engine's host module (see HostModule.h). The app gives
// the engine the host it made; until then commands reach a desktop host that only logs them, so a send
// never needs a check.
#pragma once
#include "platform/hostbridge/Host.h"

namespace sk {

class HostBridge {
public:
    // The host is not owned and must outlive its use here; nullptr returns to the engine's own host.
    static void Set(Host* host);
    // Never null.
    static Host* Current();
};

}  // namespace sk
