// The engine's slot for the native host: it owns the host the app made for this run (a desktop host with
// its log file, a recording host in tests), and lets a caller put another host in front of it for a while.
// Without either, commands reach a desktop host of its own that only logs them.
#pragma once
#include <memory>

#include "platform/core/Module.h"
#include "platform/hostbridge/Host.h"

namespace sk {

class Engine;

class HostModule : public EngineModule {
public:
    static constexpr ModuleSlot kSlot = ModuleSlot::Host;

    explicit HostModule(std::unique_ptr<Host> host = nullptr);
    ~HostModule() override;

    // The engine's module, added on first need.
    static HostModule& Of(Engine& engine);

    // A host the caller keeps alive while it is in use here; nullptr returns to the module's own.
    void Use(Host* host) { borrowed_ = host; }
    // Never null.
    Host* Current();

private:
    std::unique_ptr<Host> owned_;
    Host* borrowed_ = nullptr;
};

}  // namespace sk
