#include "platform/storage/StoreFile.h"

#include <sqlite3.h>

#include <fmt/format.h>

#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <system_error>

#include "platform/core/Log.h"

namespace sk::storefile {
namespace {

namespace fs = std::filesystem;

constexpr const char* kCreateLayout =
    "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, int_value INTEGER, "
    "text_value TEXT)";
// Proves the table has the columns the store's statements use, without reading a row.
constexpr const char* kProbeLayout = "SELECT key, kind, int_value, text_value FROM prefs LIMIT 0";
// Waiting a little for another process (a second game instance) beats failing a set outright.
constexpr int kBusyTimeoutMs = 2000;

enum class Verdict { Ready, NotOurs, Unusable };
struct Check {
    Verdict verdict;
    std::string reason;
};

// Runs a statement whose answer is the first column of its first row.
int QueryFirst(sqlite3* db, const char* sql, std::string& text, sqlite3_int64& number) {
    sqlite::Statement statement = sqlite::Prepare(db, sql);
    if (!statement) return sqlite3_errcode(db);
    int rc = sqlite3_step(statement.get());
    if (rc == SQLITE_ROW) {
        const unsigned char* raw = sqlite3_column_text(statement.get(), 0);
        text = raw ? reinterpret_cast<const char*>(raw) : "";
        number = sqlite3_column_int64(statement.get(), 0);
        return SQLITE_OK;
    }
    return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

Check Failure(sqlite3* db, int rc) {
    int primary = rc & 0xff;
    if (primary == SQLITE_NOTADB) return {Verdict::NotOurs, "not a SQLite database"};
    if (primary == SQLITE_CORRUPT) return {Verdict::NotOurs, "damaged (" + sqlite::LastError(db) + ")"};
    return {Verdict::Unusable, sqlite::LastError(db)};
}

bool Exec(sqlite3* db, const char* sql) {
    return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

Check CreateLayout(sqlite3* db) {
    std::string pragmas = "PRAGMA application_id=" + std::to_string(kApplicationId) +
                          "; PRAGMA user_version=" + std::to_string(kLayoutVersion) + ";";
    if (Exec(db, "BEGIN IMMEDIATE") && Exec(db, pragmas.c_str()) && Exec(db, kCreateLayout) &&
        Exec(db, "COMMIT"))
        return {Verdict::Ready, ""};
    Check failure{Verdict::Unusable, "cannot create the settings table: " + sqlite::LastError(db)};
    Exec(db, "ROLLBACK");
    return failure;
}

// SQLite itself would open a non-database far enough to adopt, and on closing delete, a -wal file
// lying beside it; recognising the header first keeps such a file set intact for the move.
bool LooksLikeSqlite(const std::string& path) {
    static constexpr char kMagic[] = "SQLite format 3";  // 16 bytes with its terminating NUL
    std::ifstream file(path, std::ios::binary);
    if (!file) return true;  // missing: SQLite creates it
    char header[sizeof kMagic] = {};
    file.read(header, sizeof header);
    if (file.gcount() == 0) return true;  // empty: nothing to lose, SQLite makes a database of it
    return file.gcount() == sizeof header && std::memcmp(header, kMagic, sizeof header) == 0;
}

// quick_check answers in several lines; the report must stay one line and short.
std::string OneLine(std::string text) {
    constexpr size_t kLongest = 200;
    for (char& c : text)
        if (c == '\n' || c == '\r') c = ' ';
    if (text.size() > kLongest) text = text.substr(0, kLongest) + "...";
    return text;
}

// Reads only, until the file is known to be ours: a foreign file must leave here as it came. A database
// with nothing in it becomes a store when `mayCreate`, and is no store otherwise.
Check Inspect(sqlite3* db, bool mayCreate) {
    std::string text;
    sqlite3_int64 number = 0;
    if (int rc = QueryFirst(db, "PRAGMA quick_check", text, number); rc != SQLITE_OK) return Failure(db, rc);
    if (text != "ok") return {Verdict::NotOurs, "damaged (quick_check: " + OneLine(text) + ")"};

    sqlite3_int64 applicationId = 0, version = 0, objects = 0;
    if (int rc = QueryFirst(db, "PRAGMA application_id", text, applicationId); rc != SQLITE_OK)
        return Failure(db, rc);
    if (int rc = QueryFirst(db, "PRAGMA user_version", text, version); rc != SQLITE_OK)
        return Failure(db, rc);
    if (int rc = QueryFirst(db, "SELECT count(*) FROM sqlite_schema", text, objects); rc != SQLITE_OK)
        return Failure(db, rc);

    // A new or empty database holds nothing to lose; anything else must carry our marker.
    if (applicationId == 0 && version == 0 && objects == 0)
        return mayCreate ? CreateLayout(db)
                         : Check{Verdict::NotOurs, "an empty database, not a settings store"};
    if (applicationId != kApplicationId)
        return {Verdict::NotOurs,
                "not a settings file of this game (application_id " + std::to_string(applicationId) + ")"};
    if (version != kLayoutVersion)
        return {Verdict::NotOurs, "of settings layout version " + std::to_string(version) + ", expected " +
                                      std::to_string(kLayoutVersion)};
    if (!sqlite::Prepare(db, kProbeLayout))
        return {Verdict::NotOurs, "missing its settings table (" + sqlite::LastError(db) + ")"};
    return {Verdict::Ready, ""};
}

// WAL lets a set commit with one append and one sync; FULL makes that sync happen before the set
// returns, so a killed process or a power cut loses nothing that was set.
void MakeDurable(sqlite3* db, const std::string& path) {
    std::string mode;
    sqlite3_int64 unused = 0;
    QueryFirst(db, "PRAGMA journal_mode=WAL", mode, unused);
    if (mode != "wal" && mode != "memory")
        log::Warn("settings store {}: WAL journal unavailable, using \"{}\"", path, mode);
    Exec(db, "PRAGMA synchronous=FULL");
}

constexpr int kReadWrite = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;

sqlite::Connection Connect(const std::string& path, int flags, std::string& error) {
    sqlite3* raw = nullptr;
    int rc = sqlite3_open_v2(path.c_str(), &raw, flags, nullptr);
    sqlite::Connection db(raw);
    if (rc != SQLITE_OK) {
        error = raw ? sqlite::LastError(raw) : "out of memory";
        return nullptr;
    }
    sqlite3_busy_timeout(raw, kBusyTimeoutMs);
    sqlite3_extended_result_codes(raw, 1);
    return db;
}

constexpr const char* kCompanions[] = {"-wal", "-shm", "-journal"};

bool Exists(const std::string& path) {
    std::error_code ec;
    return fs::exists(fs::symlink_status(path, ec));
}

// Opening a pipe or a device the way a file is opened would block start-up or read without end.
bool IsOtherThanFile(const std::string& path) {
    std::error_code ec;
    const fs::file_status status = fs::status(path, ec);
    return fs::exists(status) && !fs::is_regular_file(status);
}

// A file name as a URI path: only the characters URIs give a meaning of their own are escaped.
std::string UriOf(const std::string& path) {
    std::string uri = path.rfind('/', 0) == 0 ? "file://" : "file:";
    for (char c : path) {
        if (c == '%' || c == '?' || c == '#')
            uri += fmt::format("%{:02X}", static_cast<unsigned char>(c));
        else
            uri += c;
    }
    return uri;
}

sqlite::Connection CopyToMemory(sqlite3* source, std::string& error) {
    sqlite::Connection copy = Connect(":memory:", kReadWrite, error);
    if (!copy) return nullptr;
    sqlite3_backup* backup = sqlite3_backup_init(copy.get(), "main", source, "main");
    if (!backup) {
        error = sqlite::LastError(copy.get());
        return nullptr;
    }
    const int rc = sqlite3_backup_step(backup, -1);
    sqlite3_backup_finish(backup);
    if (rc != SQLITE_DONE) {
        error = sqlite3_errstr(rc);
        return nullptr;
    }
    return copy;
}

// A store that cannot be written (a read-only folder or file) still holds the player's progress: the run
// plays on a copy of it in memory, and the player hears once that nothing of this run is saved.
OpenedStore ReadOnlyCopy(const std::string& path, const std::string& reason) {
    std::string error;
    sk::Result<sqlite::Connection> source = OpenReadOnly(path);
    sqlite::Connection copy = source ? CopyToMemory(source->get(), error) : nullptr;
    if (!copy) {
        log::Error("settings store {}: {}; progress is kept in memory only", path, reason);
        return {};
    }
    log::Warn(
        "settings store {} cannot be written ({}); showing its saved progress, but changes last only "
        "until the game ends",
        path, reason);
    return {std::move(copy), false};
}

// Picks "<path>.corrupt-<unix-time>", numbered further when an earlier move took that name this second.
std::string AsideName(const std::string& path) {
    std::string base = path + ".corrupt-" + std::to_string(static_cast<long long>(std::time(nullptr)));
    std::string name = base;
    for (int n = 2;; ++n) {
        bool taken = Exists(name);
        for (const char* companion : kCompanions) taken = taken || Exists(name + companion);
        if (!taken) return name;
        name = base + "-" + std::to_string(n);
    }
}

// Companions move first: a stale WAL left beside a fresh file would be replayed into it.
bool MoveAside(const std::string& path, const std::string& aside, std::string& error) {
    std::error_code ec;
    for (const char* companion : kCompanions) {
        std::string from = path + companion;
        if (!Exists(from)) continue;
        fs::rename(from, aside + companion, ec);
        if (ec) {
            error = from + ": " + ec.message();
            return false;
        }
    }
    fs::rename(path, aside, ec);
    if (ec) error = ec.message();
    return !ec;
}

}  // namespace

OpenedStore OpenFile(const std::string& path) {
    if (IsOtherThanFile(path)) {
        log::Error("settings store {} is not a regular file; progress is kept in memory only", path);
        return {};
    }
    std::error_code ec;
    fs::path parent = fs::path(path).parent_path();
    if (!parent.empty()) fs::create_directories(parent, ec);

    std::string error;
    sqlite::Connection db;
    Check check{Verdict::NotOurs, "not a SQLite database"};
    if (LooksLikeSqlite(path)) {
        db = Connect(path, kReadWrite, error);
        if (!db) return ReadOnlyCopy(path, "cannot open: " + error);
        // SQLite quietly opens a file it may not write read-only; every set would then fail.
        check = sqlite3_db_readonly(db.get(), "main") == 1 ? Check{Verdict::Unusable, "the file is read-only"}
                                                           : Inspect(db.get(), true);
    }
    if (check.verdict == Verdict::NotOurs) {
        db.reset();
        std::string aside = AsideName(path);
        if (!MoveAside(path, aside, error)) {
            log::Error(
                "settings store {} is {} and cannot be moved aside ({}); progress is kept in memory only",
                path, check.reason, error);
            return {};
        }
        log::Error("settings store {} was {}; moved it to {} and started a fresh store", path, check.reason,
                   aside);
        db = Connect(path, kReadWrite, error);
        check = db ? Inspect(db.get(), true) : Check{Verdict::Unusable, error};
    }
    if (check.verdict != Verdict::Ready) {
        db.reset();
        return ReadOnlyCopy(path, check.reason);
    }
    MakeDurable(db.get(), path);
    return {std::move(db), true};
}

sk::Result<sqlite::Connection> OpenReadOnly(const std::string& path) {
    const std::string name = "settings store " + path;
    std::error_code ec;
    const fs::file_status status = fs::status(path, ec);
    if (!fs::exists(status)) return sk::Fail(name + ": no such file");
    if (!fs::is_regular_file(status)) return sk::Fail(name + " is not a regular file");
    if (fs::file_size(path, ec) == 0 && !ec)
        return sk::Fail(name + " is an empty file, not a settings store");
    if (!LooksLikeSqlite(path)) return sk::Fail(name + " is not a SQLite database");
    // Without a -wal file the main file holds every committed set; immutable then keeps SQLite from
    // creating the -wal and -shm files that a read-only connection would otherwise leave behind.
    const bool journal = Exists(path + "-wal");
    std::string error;
    sqlite::Connection db = Connect(UriOf(path) + (journal ? "?mode=ro" : "?mode=ro&immutable=1"),
                                    SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, error);
    if (!db) return sk::Fail(name + " cannot be opened: " + error);
    const Check check = Inspect(db.get(), false);
    if (check.verdict == Verdict::NotOurs) return sk::Fail(name + " is " + check.reason);
    if (check.verdict != Verdict::Ready) return sk::Fail(name + " cannot be read: " + check.reason);
    return db;
}

sqlite::Connection OpenMemory() {
    std::string error;
    sqlite::Connection db = Connect(":memory:", kReadWrite, error);
    if (db && Inspect(db.get(), true).verdict == Verdict::Ready) return db;
    log::Error("settings store in memory: cannot create ({})", db ? sqlite::LastError(db.get()) : error);
    return nullptr;
}

}  // namespace sk::storefile
