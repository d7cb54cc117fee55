#include "platform/core/Log.h"

#include <spdlog/sinks/stdout_color_sinks.h>

namespace sk::log {
namespace {
std::vector<std::string>& Store() {
    static std::vector<std::string> errors;
    return errors;
}
}  // namespace

spdlog::logger& Logger() {
    static const std::shared_ptr<spdlog::logger> logger = spdlog::stderr_color_mt("skylark");
    return *logger;
}

void RecordError(const std::string& message) {
    auto& errors = Store();
    if (errors.size() >= 64) errors.erase(errors.begin());
    errors.push_back(message);
}
const std::vector<std::string>& Errors() { return Store(); }
void ClearErrors() { Store().clear(); }

}  // namespace sk::log
