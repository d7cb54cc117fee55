#include "platform/hostbridge/RecordingHost.h"

namespace sk {

void RecordingHost::Send(const std::string& command, const std::string& parameter) {
    commands.push_back({command, parameter});
}

}  // namespace sk
