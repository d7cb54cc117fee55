// The process-wide host every command goes to. The app sets the host it made (a desktop host with
// its log file, a recording host in tests); until then commands reach a built-in desktop host that
// only logs them, so a send never needs a check.
#pragma once
#include "platform/hostbridge/Host.h"

namespace sk {

class HostBridge {
  public:
    // The host is not owned and must outlive its use here; nullptr returns to the built-in host.
    static void Set(Host* host);
    // Never null.
    static Host* Current();
};

}  // namespace sk
