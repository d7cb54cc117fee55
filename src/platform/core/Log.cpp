#include "platform/core/Log.h"

namespace sk::log {
namespace {
std::vector<std::string>& Store() {
    static std::vector<std::string> errors;
    return errors;
}
}  // namespace

void RecordError(const std::string& message) {
    auto& errors = Store();
    if (errors.size() >= 64) errors.erase(errors.begin());
    errors.push_back(message);
}
const std::vector<std::string>& Errors() { return Store(); }
void ClearErrors() { Store().clear(); }

}  // namespace sk::log
