/*
 * Looks up the current engine's host module on each call, so nothing is cached across engines.
 */
#include "platform/hostbridge/HostBridge.h"

#include "platform/core/Engine.h"
#include "platform/hostbridge/HostModule.h"

namespace sk {

void HostBridge::Set(Host* host) {
    HostModule::Of(Engine::Current()).Use(host);
}

Host* HostBridge::Current() {
    return HostModule::Of(Engine::Current()).Current();
}

}  // namespace sk
