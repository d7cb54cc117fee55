/*
 * Exercises the settings store against real SQLite files: round trips, the on-disk format,
 * unusable files, the fallback to memory, and what survives when a writing process is killed. A
 * shared fixture provides a temporary folder and an emptied error log, and several tests reopen
 * the same path to prove that a value came from disk. Where the store's own view is not enough, a
 * raw SQLite connection reads or alters the file behind its back. Bad files come from a table of
 * builder functions, run through both the repairing open and the read-only open. The last test
 * compares what a killed writer printed with the rows it left.
 */
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/storage/PlayerPrefs.h"
#include "platform/storage/SettingsStore.h"
#include "platform/storage/StoreFile.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;

class StorageTest : public ::testing::Test {
protected:
    // mkdtemp replaces the X's in place, so `pattern` must be a writable string and holds the real
    // folder name afterwards. The "saves" folder is deliberately absent at this point: tests that
    // open the store first also depend on Open creating it.
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "skylark-store-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir = pattern;
        path = (dir / "saves" / "settings.db").string();
        sk::log::ClearErrors();
    }
    void TearDown() override {
        // The error_code overload keeps a failed removal from throwing out of the teardown.
        std::error_code ec;
        fs::remove_all(dir, ec);
    }

    // Files in the store's folder whose names start with `prefix`, sorted.
    std::vector<std::string> FilesStartingWith(const std::string& prefix) const {
        std::vector<std::string> names;
        for (const auto& item : fs::directory_iterator(fs::path(path).parent_path())) {
            std::string name = item.path().filename().string();
            // Searching backwards from position 0 can match only at the start, which makes this a
            // starts-with test.
            if (name.rfind(prefix, 0) == 0) names.push_back(name);
        }
        // Directory order is unspecified. Sorting also puts a name before the same name with a
        // suffix, so a moved file precedes its "-wal" companion; the bad-file test relies on that
        // when it takes front().
        std::sort(names.begin(), names.end());
        return names;
    }

    fs::path dir;
    std::string path;
};

// Raw access to a store file, to look at it the way another tool (or a crash) would.
struct RawDb {
    // sqlite3_open creates a missing file but not a missing folder, so callers make the folder
    // first. A failed open marks the test as failed without ending it.
    explicit RawDb(const std::string& path) { EXPECT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK); }
    ~RawDb() { sqlite3_close(db); }
    // Runs several statements separated by semicolons in one call. SQLite allocates the error
    // text, so it must go back through sqlite3_free, which accepts null.
    void Exec(const std::string& sql) {
        char* error = nullptr;
        EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error), SQLITE_OK) << (error ? error : "");
        sqlite3_free(error);
    }
    // Gives the first column of the first row as text; SQLite converts integers, so a stored 1
    // compares equal to "1". A bad query, no row and NULL all come back as an empty string.
    std::string Text(const std::string& sql) {
        sqlite3_stmt* statement = nullptr;
        std::string result;
        if (sqlite3_prepare_v2(db, sql.c_str(), -1, &statement, nullptr) == SQLITE_OK &&
            sqlite3_step(statement) == SQLITE_ROW && sqlite3_column_text(statement, 0))
            result = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
        sqlite3_finalize(statement);
        return result;
    }
    // Owned by this object and closed in its destructor; statements prepared on it from outside
    // must be finalized before that.
    sqlite3* db = nullptr;
};

// A missing file and an empty one both read as an empty string.
std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream content;
    content << in.rdbuf();
    return content.str();
}

void WriteFile(const std::string& path, const std::string& content) {
    fs::create_directories(fs::path(path).parent_path());
    // The temporary stream is closed at the end of this statement, so the bytes are in the file
    // before the caller opens it. Existing content is replaced.
    std::ofstream(path, std::ios::binary) << content;
}

TEST_F(StorageTest, AbsentKeysReadAsDefaults) {
    // Nothing exists at this path yet, so this open has to create the folder and the file without
    // logging an error.
    auto store = sk::SettingsStore::Open(path);
    EXPECT_FALSE(store->IsInMemory());
    EXPECT_FALSE(store->HasKey("TotalScore"));
    EXPECT_EQ(store->GetInt("TotalScore"), 0);
    EXPECT_EQ(store->GetInt("TotalScore", 7), 7);
    EXPECT_EQ(store->GetString("UnlockedFlights"), "");
    EXPECT_EQ(store->GetString("UnlockedFlights", "1_0_"), "1_0_");
    EXPECT_TRUE(sk::log::Errors().empty());
}

TEST_F(StorageTest, ValuesRoundTripAndSurviveReopen) {
    // The list covers both ends of the int range, and 0 and -1, which could be mistaken for "not
    // set".
    const std::vector<std::pair<std::string, int>> ints = {
        {"zero", 0}, {"negative", -1}, {"max", INT_MAX}, {"min", INT_MIN}, {"TotalScore", 10200}};
    const std::vector<std::pair<std::string, std::string>> strings = {{"empty", ""},
                                                                      {"flags", "1_0_0_0_0_0_0_0_0_0_"},
                                                                      {"chinese", "飞行员"},
                                                                      {"long", std::string(5000, 'x')}};
    {
        // The inner scope closes the store, so the checks after it read from the file and not from
        // the first object's state.
        auto store = sk::SettingsStore::Open(path);
        for (const auto& [key, value] : ints) store->SetInt(key, value);
        for (const auto& [key, value] : strings) store->SetString(key, value);
        // The fallback 99 is not among the stored values, so a lost key cannot pass for a stored
        // one.
        for (const auto& [key, value] : ints) EXPECT_EQ(store->GetInt(key, 99), value) << key;
    }
    auto reopened = sk::SettingsStore::Open(path);
    for (const auto& [key, value] : ints) {
        EXPECT_TRUE(reopened->HasKey(key)) << key;
        EXPECT_EQ(reopened->GetInt(key, 99), value) << key;
    }
    // A stored empty string must come back as "", while a missing key would give "absent".
    for (const auto& [key, value] : strings) EXPECT_EQ(reopened->GetString(key, "absent"), value) << key;
    EXPECT_TRUE(sk::log::Errors().empty());
}

TEST_F(StorageTest, OneKeyHoldsOneValueAndTheLastSetWins) {
    auto store = sk::SettingsStore::Open(path);
    store->SetInt("k", 5);
    store->SetString("k", "five");
    EXPECT_EQ(store->GetString("k"), "five");
    // The string replaced the integer under this key. Reading with the wrong kind gives the
    // caller's fallback and does not convert.
    EXPECT_EQ(store->GetInt("k", -1), -1);
    EXPECT_EQ(store->ToJson(), nlohmann::json::parse(R"({"k":"five"})"));
    store->SetInt("k", 6);
    EXPECT_EQ(store->GetInt("k"), 6);
    EXPECT_EQ(store->GetString("k", "none"), "none");
    EXPECT_TRUE(store->HasKey("k"));
}

TEST_F(StorageTest, FileIsMarkedAndUsesWalWithFullSync) {
    auto store = sk::SettingsStore::Open(path);
    store->SetInt("a", 1);
    // Opened while the store is still open, so these checks look through a second connection. WAL
    // mode is recorded in the file, which is why that connection sees it too.
    RawDb raw(path);
    EXPECT_EQ(raw.Text("PRAGMA journal_mode"), "wal");
    EXPECT_EQ(raw.Text("PRAGMA application_id"), std::to_string(sk::storefile::kApplicationId));
    EXPECT_EQ(raw.Text("PRAGMA user_version"), std::to_string(sk::storefile::kLayoutVersion));
    // The set is visible to another connection while the store is still open: it was committed.
    EXPECT_EQ(raw.Text("SELECT int_value FROM prefs WHERE key = 'a'"), "1");
}

TEST_F(StorageTest, KeysAndValuesAreStoredVerbatim) {
    // The NUL entry needs its explicit length of 10; built from a plain literal it would end after
    // "nul". The list ends with the empty string, which must work as a key too.
    const std::vector<std::string> texts = {
        "it's",     "\"quoted\"",       "'); DROP TABLE prefs; --",     "x' OR '1'='1",
        "%s %d {}", "line\nbreak\ttab", std::string("nul\0inside", 10), "中文",
        ""};
    nlohmann::json expected = nlohmann::json::object();
    {
        auto store = sk::SettingsStore::Open(path);
        for (const std::string& text : texts) {
            // The suffix follows the whole text, so a value cut at a quote or an embedded NUL
            // would lose it and fail the comparison.
            store->SetString(text, text + "|value");
            expected[text] = text + "|value";
        }
        store->SetInt("plain", 3);
        expected["plain"] = 3;
    }
    auto store = sk::SettingsStore::Open(path);
    for (const std::string& text : texts) EXPECT_EQ(store->GetString(text), text + "|value") << text;
    EXPECT_FALSE(store->HasKey("nul"));  // the embedded NUL is part of the key, not its end
    EXPECT_EQ(store->ToJson(), expected);
}

TEST_F(StorageTest, ToJsonListsEveryEntrySortedWithItsKind) {
    auto store = sk::SettingsStore::Open(path);
    store->SetInt("b", 2);
    store->SetString("a", "x");
    store->SetInt("c", -5);
    store->SetString("B", "7");
    // Order is by byte value, so "B" (0x42) comes before "a" (0x61). The quotes around 7 show that
    // it kept its string kind.
    EXPECT_EQ(store->ToJson().dump(), R"({"B":"7","a":"x","b":2,"c":-5})");
}

TEST_F(StorageTest, EntryTamperedOutsideTheGameReadsAsDefault) {
    // The temporary store is destroyed at the end of this statement, so it is closed before the
    // raw connection edits the file.
    sk::SettingsStore::Open(path)->SetInt("coins", 1);
    {
        RawDb raw(path);
        // This is 2 to the power 40: it fits SQLite's 64-bit integers but not an int. Cutting it
        // to 32 bits would give 0, so the expected 4 shows that the fallback was used.
        raw.Exec("UPDATE prefs SET int_value = 1099511627776 WHERE key = 'coins'");
        raw.Exec("INSERT INTO prefs VALUES('word', 0, 'abc', NULL)");
    }
    auto store = sk::SettingsStore::Open(path);
    EXPECT_EQ(store->GetInt("coins", 4), 4);
    // SQLite would convert 'abc' to 0 if asked for an integer, so reading 4 proves that the stored
    // type was checked first.
    EXPECT_EQ(store->GetInt("word", 4), 4);
}

TEST_F(StorageTest, EmptyFileBecomesAStoreWithoutComplaint) {
    // SQLite treats a zero-length file as a new, empty database, so there is nothing to preserve
    // by moving it aside.
    WriteFile(path, "");
    auto store = sk::SettingsStore::Open(path);
    store->SetInt("a", 1);
    EXPECT_EQ(sk::SettingsStore::Open(path)->GetInt("a"), 1);
    EXPECT_TRUE(FilesStartingWith("settings.db.corrupt-").empty());
    EXPECT_TRUE(sk::log::Errors().empty());
}

struct BadFileCase {
    const char* name;
    // Must close whatever it opens before returning, since the tests read the file's bytes
    // straight afterwards as the reference copy.
    std::function<void(const std::string& path)> make;
    std::vector<std::string> companions;  // files beside it that must move along
};

// The connection closes on return, which leaves a finished file for the test to open.
void MakeSqlite(const std::string& path, const std::string& sql) {
    fs::create_directories(fs::path(path).parent_path());
    RawDb raw(path);
    raw.Exec(sql);
}

// The cases fail at different depths: no SQLite format at all, a database without the marker, the
// marker with layout 99, the marker without the expected table, and a real store with an
// overwritten page.
const BadFileCase kBadFiles[] = {
    {"Garbage",
     [](const std::string& path) {
         WriteFile(path, "this is not a database, just some text that happens to sit here\n");
         // SQLite finds a log by its name beside the database, so one left behind would sit next
         // to the replacement file. It has to move with the file it belonged to.
         WriteFile(path + "-wal", "stale log");
     },
     {"-wal"}},
    {"ForeignSchema",
     [](const std::string& path) {
         MakeSqlite(path,
                    "CREATE TABLE scores(name TEXT, points INTEGER); INSERT INTO scores VALUES('ann', 3)");
     },
     {}},
    {"OurMarkerNewerLayout",
     [](const std::string& path) {
         MakeSqlite(path, "PRAGMA application_id=" + std::to_string(sk::storefile::kApplicationId) +
                              "; PRAGMA user_version=99; CREATE TABLE prefs(key TEXT)");
     },
     {}},
    {"OurMarkerNoTable",
     [](const std::string& path) {
         MakeSqlite(path, "PRAGMA application_id=" + std::to_string(sk::storefile::kApplicationId) +
                              "; PRAGMA user_version=1; CREATE TABLE other(x)");
     },
     {}},
    {"DamagedPages",
     [](const std::string& path) {
         {
             // 400 entries of 40 characters need more than one 4096-byte page. Closing the last
             // connection copies the WAL into the main file, so the pages are there to be
             // overwritten.
             auto store = sk::SettingsStore::Open(path);
             for (int i = 0; i < 400; ++i) store->SetString("key" + std::to_string(i), std::string(40, 'v'));
         }
         // Scribble over the second page, the root of the entries table.
         std::fstream file(path, std::ios::in | std::ios::out | std::ios::binary);
         // Pages count from 1, so with 4096-byte pages this offset begins page 2. Page 1, with the
         // header and schema, stays intact, and the damage shows up only past the marker.
         file.seekp(4096);
         std::string junk(4096, '\xA5');
         file.write(junk.data(), static_cast<std::streamsize>(junk.size()));
     },
     {}},
};

// Names the case in test output instead of dumping its bytes.
void PrintTo(const BadFileCase& badFile, std::ostream* out) {
    *out << badFile.name;
}

class StorageBadFileTest : public StorageTest, public ::testing::WithParamInterface<BadFileCase> {};

TEST_P(StorageBadFileTest, IsMovedAsideReportedOnceAndReplaced) {
    GetParam().make(path);
    // Copied before the open, as the reference for the moved file. The log is cleared next because
    // a builder may itself have used a store, and just the open under test should count.
    const std::string original = ReadFile(path);
    sk::log::ClearErrors();

    auto store = sk::SettingsStore::Open(path);
    ASSERT_FALSE(store->IsInMemory());
    // The damaged store had a "key1", so its absence shows that the replacement started empty.
    EXPECT_FALSE(store->HasKey("key1"));
    store->SetInt("fresh", 1);
    // Opens the path again while the first store is still open. If the replacement were itself
    // unusable, this would move a second file aside and break the count below.
    EXPECT_EQ(sk::SettingsStore::Open(path)->GetInt("fresh"), 1);

    std::vector<std::string> aside = FilesStartingWith("settings.db.corrupt-");
    // The garbage case expects 1 + 1 = 2 files, the database and its "-wal"; the cases without
    // companions expect 1.
    ASSERT_EQ(aside.size(), 1 + GetParam().companions.size());
    const std::string asidePath = (fs::path(path).parent_path() / aside.front()).string();
    EXPECT_EQ(ReadFile(asidePath), original) << "the moved file must be untouched";
    for (const std::string& companion : GetParam().companions)
        EXPECT_TRUE(fs::exists(asidePath + companion)) << companion;

    ASSERT_EQ(sk::log::Errors().size(), 1u);
    const std::string& line = sk::log::Errors().front();
    EXPECT_NE(line.find(path), std::string::npos) << line;
    EXPECT_NE(line.find(asidePath), std::string::npos) << line;
    EXPECT_EQ(line.find('\n'), std::string::npos) << line;
}

TEST_P(StorageBadFileTest, IsRefusedByAReadOnlyOpenThatLeavesEverythingInPlace) {
    GetParam().make(path);
    const std::string original = ReadFile(path);
    // The prefix also matches "-wal", "-shm" and "corrupt-" names, so comparing the lists shows
    // that the open neither created, moved nor removed such a file.
    const std::vector<std::string> before = FilesStartingWith("settings.db");

    auto store = sk::SettingsStore::OpenForReading(path);
    // A failed result holds no store, so the test stops here if the open unexpectedly succeeds.
    ASSERT_FALSE(store.Ok());
    EXPECT_NE(store.Error().find(path), std::string::npos) << store.Error();
    EXPECT_EQ(store.Error().find('\n'), std::string::npos) << store.Error();
    EXPECT_EQ(ReadFile(path), original);
    EXPECT_EQ(FilesStartingWith("settings.db"), before);
}

// Uses the case name in place of an index. GoogleTest requires these names to be unique and made
// of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Files, StorageBadFileTest, ::testing::ValuesIn(kBadFiles),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(StorageTest, SecondMoveInTheSameSecondDoesNotOverwriteTheFirst) {
    WriteFile(path, "first garbage");
    // The returned store is dropped at once, which closes the replacement before the next line
    // overwrites it with new garbage.
    sk::SettingsStore::Open(path);
    WriteFile(path, "second garbage");
    sk::SettingsStore::Open(path);
    std::vector<std::string> aside = FilesStartingWith("settings.db.corrupt-");
    ASSERT_EQ(aside.size(), 2u);
    std::vector<std::string> contents;
    for (const std::string& name : aside)
        contents.push_back(ReadFile((fs::path(path).parent_path() / name).string()));
    // The order of the file names need not be the order of the moves, so the contents are compared
    // as a sorted set.
    std::sort(contents.begin(), contents.end());
    EXPECT_EQ(contents, (std::vector<std::string>{"first garbage", "second garbage"}));
}

TEST_F(StorageTest, UnusablePathFallsBackToMemoryWithOneError) {
    // A regular file in the folder's place makes the path unusable for root too, whom missing
    // permissions would not stop.
    WriteFile((dir / "blocker").string(), "a file where a folder should be");
    auto store = sk::SettingsStore::Open((dir / "blocker" / "settings.db").string());
    EXPECT_TRUE(store->IsInMemory());
    store->SetInt("a", 2);
    EXPECT_EQ(store->GetInt("a"), 2);
    EXPECT_EQ(sk::log::Errors().size(), 1u);
}

TEST_F(StorageTest, PlayerPrefsWorksWithoutAStoreAndFollowsUse) {
    sk::Engine engine;  // the binding is the current engine's
    // With no store bound, values go to a store in memory. They must still be there after a file
    // store has been bound and released.
    sk::PlayerPrefs::Use(nullptr);
    sk::PlayerPrefs::SetInt("prefsTestMemory", 4);
    EXPECT_EQ(sk::PlayerPrefs::GetInt("prefsTestMemory"), 4);
    EXPECT_TRUE(sk::PlayerPrefs::Current().IsInMemory());

    auto store = sk::SettingsStore::Open(path);
    sk::PlayerPrefs::Use(store.get());
    // Binding another store does not carry over what was set in memory.
    EXPECT_FALSE(sk::PlayerPrefs::HasKey("prefsTestMemory"));
    sk::PlayerPrefs::SetString("prefsTestFile", "on disk");
    EXPECT_EQ(store->GetString("prefsTestFile"), "on disk");
    EXPECT_EQ(sk::PlayerPrefs::GetInt("absent", 9), 9);

    // Use took a raw pointer while `store` kept ownership. `store` is declared after the engine
    // and so dies before it; the binding is released while the store still exists.
    sk::PlayerPrefs::Use(nullptr);
    EXPECT_EQ(sk::PlayerPrefs::GetInt("prefsTestMemory"), 4);
    EXPECT_EQ(sk::PlayerPrefs::GetString("prefsTestFile", "not here"), "not here");
}

// Starts the writer with its stdout on a pipe; returns its pid and the pipe's read end.
pid_t StartWriter(const std::string& storePath, int& readEnd) {
    int fds[2];
    if (pipe(fds) != 0) return -1;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // File actions run in the order they were added, so the write end must be copied to stdout
    // before it is closed.
    posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, fds[0]);
    posix_spawn_file_actions_addclose(&actions, fds[1]);
    std::string program = std::string(SKYLARK_TOOLS_DIR) + "/settings_writer";
    std::vector<char*> argv = {program.data(), const_cast<char*>(storePath.c_str()), nullptr};
    pid_t pid = -1;
    // On failure the pid is -1, but readEnd is still set and is the caller's to close.
    if (posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ) != 0) pid = -1;
    posix_spawn_file_actions_destroy(&actions);
    // The parent has to give up its own write end, or reading would never reach end of file after
    // the writer dies.
    close(fds[1]);
    readEnd = fds[0];
    return pid;
}

TEST_F(StorageTest, KilledWriterLosesNothingItReported) {
    constexpr int kLinesBeforeKill = 300;
    fs::create_directories(fs::path(path).parent_path());
    int readEnd = -1;
    pid_t pid = StartWriter(path, readEnd);
    ASSERT_GT(pid, 0) << "cannot start " << SKYLARK_TOOLS_DIR << "/settings_writer";

    // Only complete lines count: a partial line was not yet flushed as a whole.
    std::vector<int> reported;
    std::string pending;
    // Takes one chunk and moves its complete lines into `reported`. A chunk "12\n13\n1" adds 12
    // and 13 and keeps "1" for the next read. False means end of file or a read error.
    auto readSome = [&] {
        char buffer[4096];
        ssize_t n = read(readEnd, buffer, sizeof buffer);
        if (n <= 0) return false;
        pending.append(buffer, static_cast<size_t>(n));
        for (size_t end; (end = pending.find('\n')) != std::string::npos; pending.erase(0, end + 1))
            reported.push_back(std::stoi(pending.substr(0, end)));
        return true;
    };
    while (static_cast<int>(reported.size()) < kLinesBeforeKill) {
        pollfd ready{readEnd, POLLIN, 0};
        if (poll(&ready, 1, 60000) <= 0) break;  // a stuck writer fails the test instead of hanging it
        if (!readSome()) break;
    }
    // SIGKILL cannot be caught, so the writer gets no chance to close its store or flush anything.
    kill(pid, SIGKILL);
    int status = 0;
    waitpid(pid, &status, 0);
    // Lines still in the pipe were printed before the kill, so their sets had returned too.
    while (readSome()) {
    }
    close(readEnd);
    // Had the writer exited by itself, it could have closed the store properly, and the test would
    // say nothing about a crash.
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the writer ended on its own";
    ASSERT_GE(reported.size(), static_cast<size_t>(kLinesBeforeKill));

    // The first query on this connection makes SQLite recover the committed changes from the log
    // the writer left behind.
    RawDb raw(path);
    EXPECT_EQ(raw.Text("PRAGMA integrity_check"), "ok");
    sqlite3_stmt* lookup = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(raw.db, "SELECT int_value FROM prefs WHERE key = ?1", -1, &lookup, nullptr),
              SQLITE_OK);
    int lost = 0;
    for (size_t i = 0; i < reported.size(); ++i) {
        ASSERT_EQ(reported[i], static_cast<int>(i)) << "the writer printed out of order";
        std::string key = "k" + std::to_string(i);
        sqlite3_bind_text(lookup, 1, key.c_str(), -1, SQLITE_TRANSIENT);
        // Key "k0" should hold 1, "k1" 2, and so on. The smallest expected value is 1, so the 0
        // used for a missing row counts as lost.
        int value = sqlite3_step(lookup) == SQLITE_ROW ? sqlite3_column_int(lookup, 0) : 0;
        if (value != static_cast<int>(i) + 1) ++lost;
        // A statement must be reset before its parameter can be bound again in the next round.
        sqlite3_reset(lookup);
    }
    sqlite3_finalize(lookup);
    EXPECT_EQ(lost, 0);
}

}  // namespace
