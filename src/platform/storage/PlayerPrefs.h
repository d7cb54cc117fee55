// The settings store as the game sees it: static calls on the current engine's store. The app opens the
// store and hands it over with Use(); until then (and in tests that never call Use) the calls work on a
// store in memory of that engine's own, so nothing needs a file to run and no run sees another's values.
#pragma once
#include <string>

#include "platform/storage/SettingsStore.h"

namespace sk {

class PlayerPrefs {
public:
    // The store is not owned and must outlive its use here; nullptr returns to the in-memory store.
    static void Use(SettingsStore* store);
    static SettingsStore& Current();

    static int GetInt(const std::string& key) { return Current().GetInt(key); }
    static int GetInt(const std::string& key, int defaultValue) {
        return Current().GetInt(key, defaultValue);
    }
    static void SetInt(const std::string& key, int value) { Current().SetInt(key, value); }
    static std::string GetString(const std::string& key) { return Current().GetString(key); }
    static std::string GetString(const std::string& key, const std::string& defaultValue) {
        return Current().GetString(key, defaultValue);
    }
    static void SetString(const std::string& key, const std::string& value) {
        Current().SetString(key, value);
    }
    static bool HasKey(const std::string& key) { return Current().HasKey(key); }
};

}  // namespace sk
