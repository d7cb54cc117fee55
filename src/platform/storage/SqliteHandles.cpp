/*
 * Implements the deleters and small helpers through which the store prepares, reuses and releases
 * its SQLite statements and connection.
 */
#include "platform/storage/SqliteHandles.h"

#include <sqlite3.h>

namespace sk::sqlite {

// close_v2 defers the close until every statement is finalized, so member order never matters.
void CloseConnection::operator()(sqlite3* db) const {
    sqlite3_close_v2(db);
}

void FinalizeStatement::operator()(sqlite3_stmt* statement) const {
    sqlite3_finalize(statement);
}

Statement Prepare(sqlite3* db, const char* sql) {
    sqlite3_stmt* raw = nullptr;
    // The persistent flag tells SQLite the statement will be kept and reused for long.
    if (sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, &raw, nullptr) != SQLITE_OK) {
        sqlite3_finalize(raw);
        return nullptr;
    }
    return Statement(raw);
}

void Rewind(sqlite3_stmt* statement) {
    // Resetting alone keeps the old bindings, so they are cleared separately.
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
}

std::string LastError(sqlite3* db) {
    return std::string(sqlite3_errmsg(db)) + " (" + std::to_string(sqlite3_extended_errcode(db)) + ")";
}

}  // namespace sk::sqlite
