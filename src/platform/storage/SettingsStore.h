// The saved-progress store: named integer and string entries in one SQLite file.
//
//   auto store = sk::SettingsStore::Open(dataDir + "/settings.db");
//   store->SetInt("TotalScore", 1200);        // durable once it returns
//   int coins = store->GetInt("TotalScore");  // absent keys read as 0 / ""
//
// One key holds one value: setting an int over a string (or the reverse) replaces it, and reading a
// key as the other kind gives the default. Every set is its own transaction, synced before it returns.
// Values in the file are untrusted: a malformed entry reads as the default and is logged, once per key.
// Main thread only; a store is not shared between threads.
#pragma once
#include <nlohmann/json_fwd.hpp>

#include <memory>
#include <optional>
#include <string>
#include <unordered_set>

#include "platform/core/Result.h"
#include "platform/storage/SqliteHandles.h"

namespace sk {

class SettingsStore {
public:
    // Opens or creates the store at `path`, creating missing parent folders. A damaged or foreign file
    // is moved aside and reported (see StoreFile.h). Never null: when no file can be used, the store
    // keeps its values in memory for this run (IsInMemory()) after logging why. A valid store that
    // cannot be written starts from its saved values, and its sets last for this run only.
    static std::unique_ptr<SettingsStore> Open(const std::string& path);
    // Opens an existing store only to read it: nothing on disk is moved, created or written. Fails with
    // one line when there is no readable store at `path`.
    static Result<std::unique_ptr<SettingsStore>> OpenForReading(const std::string& path);
    static std::unique_ptr<SettingsStore> OpenInMemory();

    ~SettingsStore();
    SettingsStore(const SettingsStore&) = delete;
    SettingsStore& operator=(const SettingsStore&) = delete;

    int GetInt(const std::string& key) const { return GetInt(key, 0); }
    int GetInt(const std::string& key, int defaultValue) const;
    void SetInt(const std::string& key, int value);
    std::string GetString(const std::string& key) const { return GetString(key, ""); }
    std::string GetString(const std::string& key, const std::string& defaultValue) const;
    void SetString(const std::string& key, const std::string& value);
    bool HasKey(const std::string& key) const;

    // Every entry as one object, keys in byte order: ints as numbers, strings as strings. Strings are
    // stored bytes, so dump with error_handler_t::replace when printing a file of unknown origin.
    nlohmann::json ToJson() const;

    // The file path, or ":memory:" for a store that never had a file.
    const std::string& Path() const { return path; }
    // Whether sets stay in memory for this run instead of reaching a file.
    bool IsInMemory() const { return inMemory; }

private:
    struct Entry;
    SettingsStore(std::string path, bool inMemory, sqlite::Connection db);
    std::optional<Entry> Find(const std::string& key) const;
    void Put(const std::string& key, const int* number, const std::string* text);
    bool FirstComplaint(const std::string& key) const;

    std::string path;
    bool inMemory;
    sqlite::Connection db;
    sqlite::Statement selectEntry;
    sqlite::Statement upsertEntry;
    mutable std::unordered_set<std::string> complainedAbout;  // keys whose malformed entry was logged
};

}  // namespace sk
