#include "platform/storage/PlayerPrefs.h"

#include <memory>

namespace sk {
namespace {

SettingsStore* current = nullptr;

// One per process, made on first need, so values set before Use() still read back consistently.
SettingsStore& MemoryStore() {
    static std::unique_ptr<SettingsStore> store = SettingsStore::OpenInMemory();
    return *store;
}

}  // namespace

void PlayerPrefs::Use(SettingsStore* store) {
    current = store;
}

SettingsStore& PlayerPrefs::Current() {
    return current ? *current : MemoryStore();
}

}  // namespace sk
