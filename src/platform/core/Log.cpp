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
    // spdlog's own default writes to stdout, where it would mix with `print` and --print-settings. Unnamed,
    // so the lines read as before.
    static const std::shared_ptr<spdlog::logger> logger = [] {
        auto stderrLogger =
            std::make_shared<spdlog::logger>("", std::make_shared<spdlog::sinks::stderr_color_sink_mt>());
        spdlog::set_default_logger(stderrLogger);
        return stderrLogger;
    }();
    return *logger;
}

void RecordError(const std::string& message) {
    auto& errors = Store();
    if (errors.size() >= 64) errors.erase(errors.begin());
    errors.push_back(message);
}
const std::vector<std::string>& Errors() {
    return Store();
}
void ClearErrors() {
    Store().clear();
}

}  // namespace sk::log
