/*
 * Turns quality words into a render quality, trying the command line's first and asking the store
 * only when that word gives nothing.
 */
#include "app/Quality.h"

#include <optional>

#include "app/UserText.h"
#include "platform/core/Log.h"
#include "platform/storage/SettingsStore.h"

namespace app {
namespace {

// The match is exact: "High" or an empty word gives nullopt.
std::optional<sk::RenderQuality> FromWord(const std::string& word) {
    if (word == "low") return sk::RenderQuality::Low;
    if (word == "high") return sk::RenderQuality::High;
    return std::nullopt;
}

}  // namespace

sk::RenderQuality ChooseQuality(const std::string& commandLine, const sk::SettingsStore& store) {
    if (const auto chosen = FromWord(commandLine)) return *chosen;
    // A missing key is no mistake, so it gets no warning.
    if (!store.HasKey("Quality")) return kDefaultQuality;
    const std::string stored = store.GetString("Quality");
    if (const auto chosen = FromWord(stored)) return *chosen;
    sk::log::Warn("settings: \"Quality\" is {}, not \"low\" or \"high\"; using the default", Echo(stored));
    return kDefaultQuality;
}

}  // namespace app
