// The host on desktop: there is no native app to call, so every command is logged, and with a log
// file also appended to it as "name<TAB>parameter", one command per line, flushed at once so the
// file is complete even if the game is killed. The parameter is escaped (backslash as \\, tab as \t,
// newline as \n, carriage return as \r) so a line always holds exactly one command. Answers go to the
// same file as "<" + message name, a tab and the escaped text ("<" begins no command name).
#pragma once
#include <fstream>
#include <string>

#include "platform/hostbridge/Host.h"

namespace sk {

class DesktopHost : public Host {
public:
    // An empty path means log lines only. A file that cannot be opened is reported in one error
    // line and the host carries on with log lines only.
    explicit DesktopHost(const std::string& logPath = "");
    void Send(const std::string& command, const std::string& parameter) override;
    void Answered(const std::string& message, const std::string& text) override;

    // Whether commands are going to a log file.
    bool HasLogFile() const { return file.is_open(); }

    static std::string Escape(const std::string& text);

private:
    void Write(const std::string& name, const std::string& value);
    std::ofstream file;
};

}  // namespace sk
