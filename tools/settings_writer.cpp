// Writes settings entries in a loop until it is killed, printing each index only after its set has
// returned. The crash test kills it mid-stream and checks that every printed entry survived.
//
//   settings_writer STORE_PATH     sets "k0" = 1, "k1" = 2, ... ("k<i>" = i + 1, so 0 means lost)
#include <cstdio>
#include <string>

#include "platform/storage/SettingsStore.h"

namespace {
// Bounded, so a writer whose test died cannot run on for long.
constexpr int kMaxEntries = 50000;
}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: settings_writer STORE_PATH\n");
        return 2;
    }
    auto store = sk::SettingsStore::Open(argv[1]);
    if (store->IsInMemory()) return 1;
    for (int i = 0; i < kMaxEntries; ++i) {
        std::string key = "k";  // built in two steps: g++ 12 misreports "k" + to_string as overlapping
        key += std::to_string(i);
        store->SetInt(key, i + 1);
        if (std::printf("%d\n", i) < 0 || std::fflush(stdout) != 0) return 1;
    }
    return 0;
}
