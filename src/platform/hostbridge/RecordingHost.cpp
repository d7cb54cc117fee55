/*
 * Appends to two separate lists, so order is kept within commands and within answers, but not
 * between them.
 */
#include "platform/hostbridge/RecordingHost.h"

namespace sk {

void RecordingHost::Send(const std::string& command, const std::string& parameter) {
    commands.push_back({command, parameter});
}

void RecordingHost::Answered(const std::string& message, const std::string& text) {
    answers.push_back({message, text});
}

}  // namespace sk
