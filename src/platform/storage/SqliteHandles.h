// Owning handles for SQLite connections and statements, so every early return closes what it opened.
// Only the storage module includes this; game code sees SettingsStore and PlayerPrefs.
#pragma once
#include <memory>
#include <string>

struct sqlite3;
struct sqlite3_stmt;

namespace sk::sqlite {

struct CloseConnection {
    void operator()(sqlite3* db) const;
};
struct FinalizeStatement {
    void operator()(sqlite3_stmt* statement) const;
};
using Connection = std::unique_ptr<sqlite3, CloseConnection>;
using Statement = std::unique_ptr<sqlite3_stmt, FinalizeStatement>;

// Compiles one statement; on failure returns null and leaves the reason in the connection's error message.
Statement Prepare(sqlite3* db, const char* sql);

// Resets a reused statement and drops its bindings, so no value leaks into the next use.
void Rewind(sqlite3_stmt* statement);

// The connection's last error as "message (code)".
std::string LastError(sqlite3* db);

}  // namespace sk::sqlite
