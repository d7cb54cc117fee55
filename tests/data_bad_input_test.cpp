// Broken and hostile plane files, through the binary: each is one line naming the file (and the plane and
// field when there is one), exit code 2 before any scene is built, and the saved progress left as it was.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "platform/core/Assets.h"
#include "platform/core/DataFile.h"
#include "platform/storage/SettingsStore.h"
#include "support/ChildProcess.h"
#include "support/TestGame.h"

namespace {

namespace fs = std::filesystem;

// Binary mode keeps the bytes as they are on disk, which the before-and-after comparison relies
// on. A file that can't be opened reads as empty.
std::string ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream content;
    content << in.rdbuf();
    return content.str();
}

// The game's own planes file, changed by `change`.
std::string GamePlanes(const std::function<void(nlohmann::json&)>& change) {
    // Parsed afresh for each case, so one case's change never reaches another.
    nlohmann::json planes = nlohmann::json::parse(ReadAll(sk::assets::Path("planes.json")));
    change(planes);
    return planes.dump();
}

// Brackets are balanced, so the text is well-formed JSON and only its depth is at issue: Nested(2)
// is "[[]]".
std::string Nested(int levels) {
    return std::string(levels, '[') + std::string(levels, ']');
}

// The game's planes with `value` (raw JSON text) as a field of the first plane's shape.
std::string WithFieldText(const std::string& value) {
    // The placeholder is swapped in the finished text, its two quotes included (hence 4
    // characters), so the value lands as raw JSON. This way the test never has to build or dump a
    // value a million levels deep itself.
    std::string text = GamePlanes([](nlohmann::json& d) { d["planes"][0]["shape"]["extra"] = "@@"; });
    return text.replace(text.find("\"@@\""), 4, value);
}

// The file is a function, so the large texts are made only when their case runs, not when the
// table is set up. All the mentions must appear in the one error line.
struct DataCase {
    const char* name;
    std::function<std::string()> file;
    std::vector<std::string> mentions;
};

// GoogleTest finds this by argument type and shows the case name; without it a failure would print
// the struct's raw bytes.
void PrintTo(const DataCase& c, std::ostream* out) {
    *out << c.name;
}

// Cases that name a plane also check that its index and name are reported correctly. Some values
// are chosen to slip past a careless check: (1 << 32) + 1 is 4294967297, which cut to 32 bits
// becomes 1, a legal wing count, so the range must be tested before narrowing. The oversized file
// is the valid one padded with spaces, which JSON allows, so only its size can be refused.
const DataCase kCases[] = {
    {"MillionLevelsInAPlane",
     [] { return WithFieldText(Nested(1000000)); },
     {"nested deeper than 32 levels"}},
    {"HundredThousandLevelsAtTheTop", [] { return Nested(100000); }, {"nested deeper than 32 levels"}},
    {"LargerThanTheLimit",
     [] { return GamePlanes([](auto&) {}) + std::string(sk::DataReader::kMaxFileBytes, ' '); },
     {"larger than"}},
    {"MissingTurnSpeed",
     [] { return GamePlanes([](auto& d) { d["planes"][3]["flight"].erase("turnSpeed"); }); },
     {"plane 3 'Kestrel'", "'flight.turnSpeed'", "missing"}},
    {"NegativeDrag",
     [] { return GamePlanes([](auto& d) { d["planes"][2]["body"]["drag"] = -0.5; }); },
     {"plane 2 'Swift'", "'body.drag'", "from 0 to 100"}},
    {"HugeTurnSpeed",
     [] { return GamePlanes([](auto& d) { d["planes"][1]["flight"]["turnSpeed"] = 1e300; }); },
     {"plane 1 'Robin'", "'flight.turnSpeed'", "from 0 to 30"}},
    {"HugeMass",
     [] { return GamePlanes([](auto& d) { d["planes"][4]["body"]["mass"] = 1e300; }); },
     {"plane 4 'Heron'", "'body.mass'", "from 0.01 to 1000"}},
    {"NegativeWheelRadius",
     [] { return GamePlanes([](auto& d) { d["planes"][5]["wheels"][1]["radius"] = -0.3; }); },
     {"plane 5 'Falcon'", "'wheels[1].radius'", "from 0.01 to 10"}},
    {"PricePastAnInt",
     [] { return GamePlanes([](auto& d) { d["planes"][6]["price"] = 99999999999LL; }); },
     {"plane 6 'Albatross'", "'price'", "whole number from 0 to 100000000"}},
    {"WingCountThatWrapsToOne",
     [] { return GamePlanes([](auto& d) { d["planes"][7]["shape"]["wingCount"] = (1LL << 32) + 1; }); },
     {"plane 7 'Osprey'", "'shape.wingCount'", "from 1 to 2"}},
    {"FractionalPrice",
     [] { return GamePlanes([](auto& d) { d["planes"][8]["price"] = 2500.5; }); },
     {"plane 8 'Condor'", "'price'", "whole number"}},
    {"CrashVolumeOffTheBody",
     [] { return GamePlanes([](auto& d) { d["planes"][9]["crashVolumes"][0]["center"][2] = 1e6; }); },
     {"plane 9 'Skylark'", "'crashVolumes[0].center'", "from -50 to 50"}},
    {"ThreeThousandCrashVolumes",
     [] {
         return GamePlanes([](auto& d) {
             // A copy, taken before the list is emptied below. Each of the 3000 entries is a valid
             // box, so only their number is wrong.
             nlohmann::json box = d["planes"][0]["crashVolumes"][0];
             d["planes"][0]["crashVolumes"] = nlohmann::json::array();
             for (int i = 0; i < 3000; ++i) d["planes"][0]["crashVolumes"].push_back(box);
         });
     },
     {"plane 0 'Sparrow'", "'crashVolumes'", "at most 64", "found 3000"}},
};

// Every file under `root` with its kind and bytes, to show that nothing was written, created or moved.
std::map<std::string, std::string> Snapshot(const fs::path& root) {
    // Keys are paths relative to the root, so two snapshots are equal only if names, kinds and
    // contents all agree.
    std::map<std::string, std::string> files;
    for (const auto& item : fs::recursive_directory_iterator(root))
        files[fs::relative(item.path(), root).string()] = item.is_regular_file()
                                                              ? ReadAll(item.path().string())
                                                          : item.is_directory() ? "<folder>"
                                                                                : "<other>";
    return files;
}

// Empty because it only ties the test to its parameter type; each case gets its own fresh folder
// in the test body.
class BadDataFile : public ::testing::TestWithParam<DataCase> {};

TEST_P(BadDataFile, EndsTheRunWithOneLineAndExitTwoLeavingTheSaveAlone) {
    test::TempDir dir;
    const fs::path assets = fs::path(dir.Path()) / "assets";
    const fs::path data = fs::path(dir.Path()) / "data";
    fs::create_directories(assets);
    const std::string planes = (assets / "planes.json").string();
    // The temporary stream closes at the end of this statement, so the whole file is on disk
    // before the child starts.
    std::ofstream(planes, std::ios::binary) << GetParam().file();
    // Puts a real save with a known score in place first, so that a run which wrote to it would
    // have something to alter. The snapshot must come after this.
    sk::SettingsStore::Open((data / "settings.db").string())->SetInt("TotalScore", 4321);
    const auto before = Snapshot(data);

    // The child's assets folder holds nothing but the broken planes file.
    const test::ChildRun run =
        test::RunChild({SKYLARK_BINARY, "--headless", "--frames", "30", "--data-dir", data.string()},
                       {"SKYLARK_ASSETS=" + assets.string()});
    EXPECT_EQ(run.exitCode, 2) << run.err;
    EXPECT_EQ(run.out, "");
    const std::vector<std::string> lines = test::LinesOf(run.err);
    // Stops here on a wrong count, since the checks below read the first line. The output shown is
    // cut to 2000 characters so that an echoed file can't flood the log.
    ASSERT_EQ(lines.size(), 1u) << run.err.substr(0, 2000);
    // Searching backwards from position 0 can match only at the start, so this is a test for the
    // prefix.
    EXPECT_EQ(lines[0].rfind("skylark: " + planes + ": ", 0), 0u) << lines[0];
    for (const std::string& mention : GetParam().mentions)
        EXPECT_NE(lines[0].find(mention), std::string::npos) << lines[0];
    EXPECT_EQ(Snapshot(data), before) << "a data error must not touch the save";
}

// The case names become part of the test names, so they must be unique and hold only letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(Files, BadDataFile, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
