// Opening the settings file: checking that it is an intact settings file of this game, creating the
// layout in a new one, and moving a damaged or foreign file out of the way instead of writing over it.
#pragma once
#include <string>

#include "platform/core/Result.h"
#include "platform/storage/SqliteHandles.h"

namespace sk::storefile {

// The file header marks our files: application_id holds "Sklk", user_version the layout version.
constexpr int kApplicationId = 0x536B6C6B;
constexpr int kLayoutVersion = 1;

struct OpenedStore {
    sqlite::Connection db;     // null after one error line: nothing of the file can be used
    bool savesToFile = false;  // false: a copy in memory of a store that cannot be written
};

// Opens (creating if needed) the settings file at `path`, with WAL journal and full sync on.
// A file that is not a SQLite database, fails its quick check or carries another schema marker is
// moved to "<path>.corrupt-<unix-time>" (with its -wal, -shm and -journal files), reported in one
// error line, and replaced by a fresh file. A valid store that cannot be written (a read-only folder or
// file) is copied into memory, with one warning line, so the run shows its progress without saving.
// Gives no connection, after one error line, when nothing usable can be had (a path that is not a
// regular file, an unreadable directory, I/O errors, a damaged file that cannot be moved aside).
OpenedStore OpenFile(const std::string& path);

// Opens an existing settings file for reading only: it moves, creates and writes nothing (no folder, no
// -wal or -shm file), and fails with one line when `path` is missing, not a regular file, empty, damaged
// or not a settings file of this game. Only when a -wal file already lies beside it (a game is running,
// or was killed) does SQLite read through that journal and its -shm index, so the latest sets show.
// Sets on the connection fail.
sk::Result<sqlite::Connection> OpenReadOnly(const std::string& path);

// A store that lives only as long as the connection; same layout as a file.
sqlite::Connection OpenMemory();

}  // namespace sk::storefile
