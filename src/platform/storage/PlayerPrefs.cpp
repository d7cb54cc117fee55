#include "platform/storage/PlayerPrefs.h"

#include <memory>

#include "platform/core/Engine.h"

namespace sk {
namespace {

struct StoreBinding {
    SettingsStore* store = nullptr;
    // Made on first need, so values set before Use() still read back consistently within the run.
    std::unique_ptr<SettingsStore> memory;
};

StoreBinding& Binding() {
    return Engine::Current().RunState<StoreBinding>();
}

}  // namespace

void PlayerPrefs::Use(SettingsStore* store) {
    Binding().store = store;
}

SettingsStore& PlayerPrefs::Current() {
    StoreBinding& binding = Binding();
    if (binding.store) return *binding.store;
    if (!binding.memory) binding.memory = SettingsStore::OpenInMemory();
    return *binding.memory;
}

}  // namespace sk
