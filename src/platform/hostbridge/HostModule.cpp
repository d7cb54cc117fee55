/*
 * Chooses the host in a fixed order: the borrowed one, then the owned one, then a desktop host
 * made on demand.
 */
#include "platform/hostbridge/HostModule.h"

#include "platform/core/Engine.h"
#include "platform/hostbridge/DesktopHost.h"

namespace sk {

HostModule::HostModule(std::unique_ptr<Host> host) : owned_(std::move(host)) {}
HostModule::~HostModule() = default;

HostModule& HostModule::Of(Engine& engine) {
    if (HostModule* module = engine.GetModule<HostModule>()) return *module;
    return *engine.AddModule(std::make_unique<HostModule>());
}

Host* HostModule::Current() {
    if (borrowed_) return borrowed_;
    // Kept in owned_, so later calls return the same host.
    if (!owned_) owned_ = std::make_unique<DesktopHost>();
    return owned_.get();
}

}  // namespace sk
