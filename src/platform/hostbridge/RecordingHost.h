// A host that only remembers what it was sent (and, behind an answering host, what was answered), in
// order, for tests to compare against.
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
    void Answered(const std::string& message, const std::string& text) override;
    const std::vector<HostCommand>& Commands() const { return commands; }
    const std::vector<HostCommand>& Answers() const { return answers; }
    void Clear() {
        commands.clear();
        answers.clear();
    }

private:
    std::vector<HostCommand> commands;
    std::vector<HostCommand> answers;
};

}  // namespace sk
