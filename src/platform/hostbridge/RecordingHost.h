// A host that only remembers what it was sent, in order, for tests to compare against.
#pragma once
#include <string>
#include <vector>

#include "platform/hostbridge/Host.h"

namespace sk {

struct HostCommand {
    std::string command;
    std::string parameter;
    bool operator==(const HostCommand&) const = default;
};

class RecordingHost : public Host {
public:
    void Send(const std::string& command, const std::string& parameter) override;
    const std::vector<HostCommand>& Commands() const { return commands; }
    void Clear() { commands.clear(); }

private:
    std::vector<HostCommand> commands;
};

}  // namespace sk
