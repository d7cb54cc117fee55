#include "platform/hostbridge/HostBridge.h"

#include "platform/hostbridge/DesktopHost.h"

namespace sk {
namespace {

Host* current = nullptr;

Host& LoggingOnlyHost() {
    static DesktopHost host;
    return host;
}

}  // namespace

void HostBridge::Set(Host* host) {
    current = host;
}

Host* HostBridge::Current() {
    return current ? current : &LoggingOnlyHost();
}

}  // namespace sk
