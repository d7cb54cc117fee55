// Logging for the engine and the game. Everything goes through spdlog, to stderr: stdout carries only
// what the user asked for. Errors are also counted and the last few kept, so tests can assert that a fault
// was reported rather than silently dropped.
#pragma once
#include <spdlog/spdlog.h>

#include <string>
#include <vector>

namespace sk::log {

// The logger every line goes through; it is also spdlog's default, so nothing reaches stdout by accident.
spdlog::logger& Logger();

void RecordError(const std::string& message);
// Errors recorded since the last ClearErrors(), oldest first (at most the last 64).
const std::vector<std::string>& Errors();
void ClearErrors();

template <class... A>
void Debug(spdlog::format_string_t<A...> f, A&&... a) {
    Logger().debug(f, std::forward<A>(a)...);
}
template <class... A>
void Info(spdlog::format_string_t<A...> f, A&&... a) {
    Logger().info(f, std::forward<A>(a)...);
}
template <class... A>
void Warn(spdlog::format_string_t<A...> f, A&&... a) {
    Logger().warn(f, std::forward<A>(a)...);
}
template <class... A>
void Error(spdlog::format_string_t<A...> f, A&&... a) {
    std::string text = fmt::format(f, std::forward<A>(a)...);
    Logger().error("{}", text);
    RecordError(text);
}

}  // namespace sk::log
