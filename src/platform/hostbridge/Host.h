// The native host, as the game reaches it: a command name and one string, nothing returned, never
// waited for. Answers come back later as host messages on the main loop, not through this interface.
#pragma once
#include <string>

namespace sk {

class Host {
public:
    virtual ~Host() = default;
    virtual void Send(const std::string& command, const std::string& parameter) = 0;
    // A host that answers on the desktop tells its log what it answered (a message name and one string).
    virtual void Answered(const std::string& /*message*/, const std::string& /*text*/) {}
};

}  // namespace sk
