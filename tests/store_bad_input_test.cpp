// Settings stores the game cannot simply use, through the binary: played on and printed with
// --print-settings. Each case is its exit code, at most one warning or error line naming what was wrong,
// only what was asked for on stdout, and the store left exactly as it was.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "platform/push/DateText.h"
#include "platform/push/PushService.h"
#include "platform/storage/SettingsStore.h"
#include "state/SettingsKeys.h"
#include "support/ChildProcess.h"
#include "support/TestGame.h"

namespace {

namespace fs = std::filesystem;

// Differs from the 1000 and 0 that other play cases expect, so seeing it in the output shows that
// it was read from the prepared store.
constexpr int kCoins = 4321;

std::string ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream content;
    content << in.rdbuf();
    return content.str();
}

// Creates the database if the file is missing, but the folder must exist. A failed ASSERT leaves
// just this helper; the calling test goes on with the failure recorded.
void Sql(const std::string& path, const std::string& sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    sqlite3_close(db);
}

// A player's store after some play: every value the first run writes, and coins earned since. A run of the
// first scene writes nothing into it.
void Progress(const std::string& path) {
    // The store closes when this function returns, so the file is complete before it is altered,
    // locked or compared.
    auto store = sk::SettingsStore::Open(path);
    store->SetString(keys::HasValuesGotSet, "true");
    store->SetString(keys::UnlockedFlights, "1_1_0_0_0_0_0_0_0_0_");
    store->SetString(keys::AchivedStars, "0_");
    store->SetInt(keys::TotalScore, kCoins);
    store->SetInt(keys::TotalStars, 3);
    store->SetInt(keys::UnlockedLevels, 4);
    store->SetString(keys::TutorialShown, "true");
    store->SetInt(keys::LastSelectedFlight, 1);
    store->SetInt(keys::TotalstarsCollectedInGame, 7);
    store->SetString(keys::ShareAlreadyDone, "false");
    store->SetInt(keys::EnableFullScreen, 1);
    // The reminder schedule the first run set up, its last reminder still ahead.
    store->SetString(keys::FirstTime, "false");
    // Computed from the current time, so the reminder lies ahead whenever the test runs.
    store->SetString(keys::NotificationTime,
                     sk::push::FormatGeneral(std::chrono::system_clock::now() + std::chrono::hours(47)));
    store->SetString(keys::PushAppID, "app");
    store->SetString(keys::GoogleProjectID, "1");
    store->SetString(sk::push::PushService::kUserIdKey, "device");
}

void Write(const std::string& path, const std::string& bytes) {
    fs::create_directories(fs::path(path).parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
}

void Damaged(const std::string& path) {
    {
        // Closing the store at the end of the scope brings the entries into the main file, where
        // the write below can reach them.
        auto store = sk::SettingsStore::Open(path);
        for (int i = 0; i < 400; ++i) store->SetString("key" + std::to_string(i), std::string(40, 'v'));
    }
    std::fstream file(path, std::ios::in | std::ios::out | std::ios::binary);
    // With 4096-byte pages this skips page 1, so the header and schema survive and the file still
    // looks like a store of this game.
    file.seekp(4096);  // the root page of the entries table
    const std::string junk(4096, '\xA5');
    file.write(junk.data(), static_cast<std::streamsize>(junk.size()));
}

enum class Run { Print, Play };
enum class Lock { None, Folder, File };  // what is made read-only before the run

// The last two fields have defaults, so most table rows leave them out. A row that needs its own
// frame count must also spell out its lock.
struct StoreCase {
    const char* name;
    std::function<void(const std::string& storePath)> make;
    Run run;
    int exitCode;
    const char* line;  // what the one warning or error line must say; null: no such line
    int coins;         // Print: "TotalScore" in the printed JSON (0: nothing printed); Play: totalScore
    // Folder takes write permission from the data folder but not from the files in it; File does
    // the reverse.
    Lock readOnly = Lock::None;
    // How long the script waits before printing totalScore; used by Play cases.
    int frames = 2;
};

void PrintTo(const StoreCase& c, std::ostream* out) {
    *out << c.name;
}

const StoreCase kCases[] = {
    {"PrintReadsAValidStore", Progress, Run::Print, 0, nullptr, kCoins},
    {"PrintReadsAStoreInAReadOnlyFolder", Progress, Run::Print, 0, nullptr, kCoins, Lock::Folder},
    {"PrintKeepsLogLinesOffStdout",
     [](const std::string& p) {
         Progress(p);
         // A row of kind 7 must cause one warning on stderr while the remaining entries are still
         // printed as valid JSON.
         Sql(p, "INSERT INTO prefs VALUES('Odd', 7, NULL, NULL)");
     },
     Run::Print, 0, "unknown kind", kCoins},
    {"PrintWithoutAFolder", [](const std::string&) {}, Run::Print, 1, "no such file", 0},
    {"PrintWithoutAFile", [](const std::string& p) { fs::create_directories(fs::path(p).parent_path()); },
     Run::Print, 1, "no such file", 0},
    {"PrintAnEmptyFile", [](const std::string& p) { Write(p, ""); }, Run::Print, 1, "empty", 0},
    {"PrintText", [](const std::string& p) { Write(p, "not a database at all\n"); }, Run::Print, 1,
     "not a SQLite database", 0},
    {"PrintAForeignDatabase",
     [](const std::string& p) {
         fs::create_directories(fs::path(p).parent_path());
         Sql(p, "CREATE TABLE scores(name TEXT, points INTEGER)");
     },
     Run::Print, 1, "not a settings file of this game", 0},
    {"PrintADamagedStore", Damaged, Run::Print, 1, "damaged", 0},
    {"PrintAFifo",
     [](const std::string& p) {
         // Opening a FIFO for reading normally blocks until a writer appears, so a run that failed
         // to check the file type first would hang and hit the timeout.
         fs::create_directories(fs::path(p).parent_path());
         ASSERT_EQ(mkfifo(p.c_str(), 0644), 0);
     },
     Run::Print, 1, "not a regular file", 0},
    {"PlayWithAFifoStartsInMemory",
     [](const std::string& p) {
         // The game must refuse the FIFO and still start. The expected score is 1000, not kCoins,
         // because no stored values are available.
         fs::create_directories(fs::path(p).parent_path());
         ASSERT_EQ(mkfifo(p.c_str(), 0644), 0);
     },
     Run::Play, 0, "not a regular file", 1000},
    {"PlayShowsAStoreInAReadOnlyFolder", Progress, Run::Play, 0, "changes last only until the game ends",
     kCoins, Lock::Folder},
    {"PlayShowsAReadOnlyStoreFile", Progress, Run::Play, 0, "changes last only until the game ends", kCoins,
     Lock::File},
    {"PlayWarnsOnceAboutABadInteger",
     [](const std::string& p) {
         Progress(p);
         // SQLite keeps text that is not a number even in an integer column. The case runs for 600
         // frames so that a warning repeated during play would break the limit of one line.
         Sql(p, "UPDATE prefs SET int_value = 'lots' WHERE key = 'TotalScore'");
     },
     Run::Play, 0, "\"TotalScore\" is not a valid integer", 0, Lock::None, 600},
};

// Every file under `root` with its kind and bytes, to show that nothing was written, created or moved.
std::map<std::string, std::string> Snapshot(const fs::path& root) {
    std::map<std::string, std::string> files;
    for (const auto& item : fs::recursive_directory_iterator(root)) {
        // symlink_status does not follow links. A FIFO ends up as "<other>" without being opened,
        // as reading it here would block the test itself.
        const fs::file_status status = item.symlink_status();
        files[fs::relative(item.path(), root).string()] = fs::is_regular_file(status)
                                                              ? ReadAll(item.path().string())
                                                          : fs::is_directory(status) ? "<folder>"
                                                                                     : "<other>";
    }
    return files;
}

// Picks out the lines that count as reports; other stderr output, such as messages from libraries,
// is not held against the limit of one.
bool IsLogLine(const std::string& line) {
    return line.find("[warning]") != std::string::npos || line.find("[error]") != std::string::npos ||
           line.rfind("skylark: ", 0) == 0;
}

class BadStore : public ::testing::TestWithParam<StoreCase> {};

// Builds the store, locks it if asked, takes a snapshot, runs the binary, and then checks exit
// code, log lines, stdout and the folder's contents in turn.
TEST_P(BadStore, IsReportedOnceAndLeftAsItWas) {
    const StoreCase& c = GetParam();
    test::TempDir dir;
    const fs::path data = fs::path(dir.Path()) / "data";
    const std::string store = (data / "settings.db").string();
    c.make(store);
    const std::string script = dir.Path() + "/coins.txt";
    // The script lies outside the data folder but inside the snapshot's root. It is written before
    // the first snapshot, so it appears in both.
    std::ofstream(script) << "wait " << c.frames << " frames\nprint totalScore\n";

    std::vector<std::string> argv;
    // Without a lock this value goes unused. A locked folder still lets its files be read but
    // stops new ones from being created beside them.
    const fs::path locked = c.readOnly == Lock::Folder ? data : fs::path(store);
    const fs::perms writable = fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write;
    if (c.readOnly != Lock::None) {
        fs::permissions(locked, writable, fs::perm_options::remove);
        // Root writes into read-only files and folders anyway; without the override capability it cannot.
        if (geteuid() == 0) argv = {"setpriv", "--bounding-set=-dac_override,-dac_read_search,-fowner", "--"};
    }
    // Appends to argv, which may already hold the setpriv prefix; the binary and its options must
    // come after that prefix's "--".
    if (c.run == Run::Print)
        argv.insert(argv.end(), {SKYLARK_BINARY, "--print-settings", "--data-dir", data.string()});
    else
        argv.insert(argv.end(),
                    {SKYLARK_BINARY, "--headless", "--script", script, "--data-dir", data.string()});
    // Taken after the store, the script and the permissions are in place, so a difference later
    // can come only from the run.
    const auto before = Snapshot(dir.Path());

    const test::ChildRun run = test::RunChild(argv, {"SDL_AUDIODRIVER=dummy"}, 60);
    // Restored before the first ASSERT, which may return early: a folder without write permission
    // could not be emptied during cleanup.
    if (c.readOnly != Lock::None) fs::permissions(locked, fs::perms::owner_write, fs::perm_options::add);
    ASSERT_FALSE(run.timedOut) << "the run hung";
    EXPECT_EQ(run.exitCode, c.exitCode) << run.err;

    std::vector<std::string> logLines;
    for (const std::string& line : test::LinesOf(run.err))
        if (IsLogLine(line)) logLines.push_back(line);
    // A null `line` demands silence. Otherwise there must be exactly one report, and it must
    // contain the expected words.
    if (c.line) {
        ASSERT_EQ(logLines.size(), 1u) << run.err;
        EXPECT_NE(logLines[0].find(c.line), std::string::npos) << logLines[0];
    } else {
        EXPECT_TRUE(logLines.empty()) << run.err;
    }

    if (c.run == Run::Print && c.coins) {
        // The false turns off exceptions, so bad output gives a discarded value and a readable
        // failure message.
        const auto printed = nlohmann::json::parse(run.out, nullptr, false);
        ASSERT_FALSE(printed.is_discarded()) << "stdout is not JSON: " << run.out;
        // The fallback -1 matches no case, so a missing key fails as well.
        EXPECT_EQ(printed.value(keys::TotalScore, -1), c.coins) << run.out;
    } else if (c.run == Run::Print) {
        EXPECT_EQ(run.out, "");
    } else {
        // Compares the whole of stdout, so a stray log line there fails the test too.
        EXPECT_EQ(run.out, "totalScore = " + std::to_string(c.coins) + "\n");
    }
    EXPECT_EQ(Snapshot(dir.Path()), before) << "the store must be left as it was";
}

INSTANTIATE_TEST_SUITE_P(Stores, BadStore, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
