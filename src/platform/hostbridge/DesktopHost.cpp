/*
 * Escapes the name and the text of each command or answer once, then hands the same pair to the
 * log and to the optional file. Without an open file, Write returns at once and the log line is
 * all that remains.
 */
#include "platform/hostbridge/DesktopHost.h"

#include <cerrno>
#include <cstring>

#include "platform/core/Log.h"

namespace sk {

DesktopHost::DesktopHost(const std::string& logPath) {
    if (logPath.empty()) return;
    // Append mode keeps the lines of earlier runs, and binary mode keeps '\n' a single byte on
    // Windows too.
    file.open(logPath, std::ios::out | std::ios::app | std::ios::binary);
    if (!file.is_open())
        log::Error("host log {}: cannot open for writing ({}); host commands go to the log only", logPath,
                   std::strerror(errno));
}

void DesktopHost::Send(const std::string& command, const std::string& parameter) {
    std::string name = Escape(command);
    std::string value = Escape(parameter);
    log::Info("host command {} \"{}\"", name, value);
    Write(name, value);
}

void DesktopHost::Answered(const std::string& message, const std::string& text) {
    std::string name = Escape(message);
    std::string value = Escape(text);
    // Only the log line is cut to 200 bytes of escaped text; the file gets the whole value.
    log::Info("host answer {} \"{}\"", name, value.size() > 200 ? value.substr(0, 200) + "..." : value);
    Write("<" + name, value);
}

void DesktopHost::Write(const std::string& name, const std::string& value) {
    if (!file.is_open()) return;
    file << name << '\t' << value << '\n';
    file.flush();
}

std::string DesktopHost::Escape(const std::string& text) {
    std::string escaped;
    escaped.reserve(text.size());
    for (char c : text) {
        switch (c) {
            // Backslash is escaped as well, so a typed backslash followed by n stays distinct from
            // a real newline.
            case '\\':
                escaped += "\\\\";
                break;
            case '\t':
                escaped += "\\t";
                break;
            case '\n':
                escaped += "\\n";
                break;
            case '\r':
                escaped += "\\r";
                break;
            default:
                escaped += c;
        }
    }
    return escaped;
}

}  // namespace sk
