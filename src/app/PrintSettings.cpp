#include "app/PrintSettings.h"

#include <iostream>
#include <nlohmann/json.hpp>

#include "platform/storage/SettingsStore.h"

namespace app {

int PrintSettings(const std::string& dataDir) {
    auto store = sk::SettingsStore::OpenForReading(dataDir + "/settings.db");
    if (!store) {
        std::cerr << "skylark: --print-settings: " << store.Error() << "\n";
        return 1;
    }
    // A tampered file may hold text that is not UTF-8: show it replaced rather than fail.
    std::cout << (*store)->ToJson().dump(2, ' ', false, nlohmann::json::error_handler_t::replace) << "\n";
    return 0;
}

}  // namespace app
