/*
 * Keeps named integers and strings in an SQLite table, through one select and one upsert statement
 * prepared when the store is built. The factories get a connection from storefile and hand it to
 * the private constructor. Single-key reads go through Find, and writes through Put; both rewind
 * their statement afterwards so it can be bound again. Failures are logged rather than thrown: a
 * read then yields its default and a write is dropped. ToJson prepares its own statement and walks
 * the whole table.
 */
#include "platform/storage/SettingsStore.h"

#include <sqlite3.h>

#include <limits>
#include <nlohmann/json.hpp>

#include "platform/core/Log.h"
#include "platform/storage/StoreFile.h"

namespace sk {
namespace {

// The kind column says which value column holds the entry.
constexpr int kIntKind = 0;
// These numbers are saved in the file, so changing them would make existing entries read as the
// wrong kind.
constexpr int kStringKind = 1;

// Find reads these columns by position, so the order here and the indices there must change
// together.
constexpr const char* kSelectEntry = "SELECT kind, int_value, text_value FROM prefs WHERE key = ?1";
constexpr const char* kUpsertEntry =
    "INSERT INTO prefs(key, kind, int_value, text_value) VALUES(?1, ?2, ?3, ?4) "
    "ON CONFLICT(key) DO UPDATE SET kind = excluded.kind, int_value = excluded.int_value, "
    "text_value = excluded.text_value";
// The key comes first here, so the value columns sit one position later than in kSelectEntry.
constexpr const char* kSelectAll = "SELECT key, kind, int_value, text_value FROM prefs ORDER BY key";

// The explicit length keeps embedded zero bytes, and SQLITE_TRANSIENT makes SQLite copy the text,
// so the caller's string need not outlive the call.
void BindText(sqlite3_stmt* statement, int index, const std::string& text) {
    sqlite3_bind_text(statement, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
}

// SQLite returns a null pointer for NULL and for zero-length values; both become an empty string.
// The size is asked after the fetch, since fetching may convert the value.
std::string ColumnText(sqlite3_stmt* statement, int column) {
    const char* raw = static_cast<const char*>(sqlite3_column_blob(statement, column));
    return raw ? std::string(raw, static_cast<size_t>(sqlite3_column_bytes(statement, column))) : "";
}

}  // namespace

struct SettingsStore::Entry {
    // Kept at 64 bits so a stray value cannot shrink into a valid kind: 4294967296 cut to 32 bits
    // would read as 0, an integer entry.
    sqlite3_int64 kind;
    int valueType;  // SQLITE_INTEGER, SQLITE_TEXT, ... of the kind's own column
    sqlite3_int64 number;
    std::string text;
};

std::unique_ptr<SettingsStore> SettingsStore::Open(const std::string& path) {
    if (path == ":memory:") return OpenInMemory();
    storefile::OpenedStore opened = storefile::OpenFile(path);
    // Falling back to memory keeps the promise that Open does not return null.
    if (!opened.db) return OpenInMemory();
    // When sets cannot reach the file, the store still keeps the real path but reports itself as
    // in memory.
    return std::unique_ptr<SettingsStore>(new SettingsStore(path, !opened.savesToFile, std::move(opened.db)));
}

// Unlike Open, this passes the error to the caller instead of falling back, so an unreadable file
// is not mistaken for an empty store.
Result<std::unique_ptr<SettingsStore>> SettingsStore::OpenForReading(const std::string& path) {
    Result<sqlite::Connection> db = storefile::OpenReadOnly(path);
    if (!db) return Fail(db.Error());
    return std::unique_ptr<SettingsStore>(new SettingsStore(path, false, std::move(*db)));
}

std::unique_ptr<SettingsStore> SettingsStore::OpenInMemory() {
    return std::unique_ptr<SettingsStore>(new SettingsStore(":memory:", true, storefile::OpenMemory()));
}

SettingsStore::SettingsStore(std::string path, bool inMemory, sqlite::Connection connection)
    : path(std::move(path)), inMemory(inMemory), db(std::move(connection)) {
    // Without a connection both statements stay null. Find, Put and ToJson check for that, so the
    // object remains usable and merely holds nothing.
    if (!db) return;
    selectEntry = sqlite::Prepare(db.get(), kSelectEntry);
    upsertEntry = sqlite::Prepare(db.get(), kUpsertEntry);
    // The parameter named path was moved from in the initialiser list and hides the member, hence
    // this->path in the message.
    if (!selectEntry || !upsertEntry)
        log::Error("settings store {}: cannot prepare its statements: {}", this->path,
                   sqlite::LastError(db.get()));
}

SettingsStore::~SettingsStore() = default;

// An absent key, an unprepared statement and a failed read all come back as nullopt, so callers
// treat them alike.
std::optional<SettingsStore::Entry> SettingsStore::Find(const std::string& key) const {
    sqlite3_stmt* statement = selectEntry.get();
    if (!statement) return std::nullopt;
    BindText(statement, 1, key);
    std::optional<Entry> entry;
    int rc = sqlite3_step(statement);
    if (rc == SQLITE_ROW) {
        Entry found;
        found.kind = sqlite3_column_int64(statement, 0);
        int column = found.kind == kIntKind ? 1 : 2;
        // The type must be read before the value calls below, because those may convert the column
        // and leave its reported type undefined.
        found.valueType = sqlite3_column_type(statement, column);
        found.number = sqlite3_column_int64(statement, 1);
        found.text = ColumnText(statement, 2);
        entry = std::move(found);
    } else if (rc != SQLITE_DONE) {
        log::Error("settings store {}: cannot read \"{}\": {}", path, key, sqlite::LastError(db.get()));
    }
    // Must come after the text is copied out, as resetting invalidates column pointers. It also
    // ends the read, which a statement left on its row would hold open.
    sqlite::Rewind(statement);
    return entry;
}

int SettingsStore::GetInt(const std::string& key, int defaultValue) const {
    std::optional<Entry> entry = Find(key);
    // An absent key or one of the other kind is normal and gives the default without a log line.
    if (!entry || entry->kind != kIntKind) return defaultValue;
    // SQLite columns can hold other types and wider numbers than int. A stored 3000000000 gives
    // the default instead of a wrapped value.
    if (entry->valueType != SQLITE_INTEGER || entry->number < std::numeric_limits<int>::min() ||
        entry->number > std::numeric_limits<int>::max()) {
        if (FirstComplaint(key))
            log::Warn("settings store {}: entry \"{}\" is not a valid integer; using {}", path, key,
                      defaultValue);
        return defaultValue;
    }
    return static_cast<int>(entry->number);
}

std::string SettingsStore::GetString(const std::string& key, const std::string& defaultValue) const {
    std::optional<Entry> entry = Find(key);
    if (!entry || entry->kind != kStringKind) return defaultValue;
    if (entry->valueType != SQLITE_TEXT) {
        if (FirstComplaint(key))
            log::Warn("settings store {}: entry \"{}\" is not a valid string; using the default", path, key);
        return defaultValue;
    }
    return entry->text;
}

// The game reads some entries every frame; one line per bad entry says all there is to say.
bool SettingsStore::FirstComplaint(const std::string& key) const {
    // insert reports true only for a key not yet in the set. Both getters share the set and
    // nothing empties it, so a key is logged once in the store's lifetime.
    return complainedAbout.insert(key).second;
}

// Looks only for the row, so it can be true for an entry that the getters reject as malformed.
bool SettingsStore::HasKey(const std::string& key) const {
    return Find(key).has_value();
}

void SettingsStore::SetInt(const std::string& key, int value) {
    Put(key, &value, nullptr);
}

void SettingsStore::SetString(const std::string& key, const std::string& value) {
    Put(key, nullptr, &value);
}

// One autocommit statement: the set is its own transaction and is synced when step returns.
void SettingsStore::Put(const std::string& key, const int* number, const std::string* text) {
    sqlite3_stmt* statement = upsertEntry.get();
    if (!statement) {
        log::Error("settings store {}: cannot save \"{}\": the store is not open", path, key);
        return;
    }
    BindText(statement, 1, key);
    sqlite3_bind_int(statement, 2, number ? kIntKind : kStringKind);
    // The value left unbound is stored as NULL, so setting an integer over a string also clears
    // the old text. This relies on the Rewind after the previous use having dropped its bindings.
    if (number) sqlite3_bind_int(statement, 3, *number);
    if (text) BindText(statement, 4, *text);
    if (sqlite3_step(statement) != SQLITE_DONE)
        log::Error("settings store {}: cannot save \"{}\": {}", path, key, sqlite::LastError(db.get()));
    // Runs after a failed step too, because SQLite refuses new bindings on a statement that was
    // stepped and not reset.
    sqlite::Rewind(statement);
}

// Integers are listed as stored, without GetInt's range check, so 3000000000 shows up here
// although GetInt gives its default.
nlohmann::json SettingsStore::ToJson() const {
    nlohmann::json all = nlohmann::json::object();
    if (!db) return all;
    sqlite::Statement statement = sqlite::Prepare(db.get(), kSelectAll);
    if (!statement) {
        log::Error("settings store {}: cannot list entries: {}", path, sqlite::LastError(db.get()));
        return all;
    }
    int rc;
    while ((rc = sqlite3_step(statement.get())) == SQLITE_ROW) {
        std::string key = ColumnText(statement.get(), 0);
        sqlite3_int64 kind = sqlite3_column_int64(statement.get(), 1);
        if (kind == kIntKind)
            all[key] = sqlite3_column_int64(statement.get(), 2);
        else if (kind == kStringKind)
            all[key] = ColumnText(statement.get(), 3);
        else
            log::Warn("settings store {}: entry \"{}\" has unknown kind {}; left out", path, key, kind);
    }
    // The entries read before the error are still returned, so a logged failure here means the
    // listing may be incomplete.
    if (rc != SQLITE_DONE)
        log::Error("settings store {}: listing stopped early: {}", path, sqlite::LastError(db.get()));
    return all;
}

}  // namespace sk
