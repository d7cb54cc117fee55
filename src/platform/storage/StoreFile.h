// Opening the settings file: checking that it is an intact settings file of this game, creating the
// layout in a new one, and moving a damaged or foreign file out of the way instead of writing over it.
#pragma once
#include <string>

#include "platform/storage/SqliteHandles.h"

namespace sk::storefile {

// The file header marks our files: application_id holds "Sklk", user_version the layout version.
constexpr int kApplicationId = 0x536B6C6B;
constexpr int kLayoutVersion = 1;

// Opens (creating if needed) the settings file at `path`, with WAL journal and full sync on.
// A file that is not a SQLite database, fails its quick check or carries another schema marker is
// moved to "<path>.corrupt-<unix-time>" (with its -wal, -shm and -journal files), reported in one
// error line, and replaced by a fresh file. Returns null, after one error line, when no usable file
// can be had (unreadable directory, I/O error, a file that cannot be moved aside).
sqlite::Connection OpenFile(const std::string& path);

// A store that lives only as long as the connection; same layout as a file.
sqlite::Connection OpenMemory();

}  // namespace sk::storefile
