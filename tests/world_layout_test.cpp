// World layouts through the binary: every shipped world opens, and a broken or unknown one is one line
// naming the file and the field (or the worlds there are), exit code 2 before any scene is built.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "platform/core/Assets.h"
#include "support/ChildProcess.h"
#include "support/TestGame.h"

namespace {

namespace fs = std::filesystem;

// nlohmann's parse throws on a stream that could not be opened or on malformed text, so a missing
// shipped file fails the test at once instead of yielding an empty layout.
nlohmann::json ShippedWorld(const std::string& name) {
    std::ifstream in(sk::assets::Path("worlds/" + name + ".json"));
    return nlohmann::json::parse(in);
}

// A zero exit code alone would let a logged problem pass, so the error output is searched for both
// tags as well.
TEST(WorldOption, EveryShippedWorldFliesInTheTestGround) {
    for (const char* world : {"testground", "forest", "desert", "snow"}) {
        const test::ChildRun run = test::RunChild(
            {SKYLARK_BINARY, "--headless", "--frames", "30", "--scene", "TestGroundAir", "--world", world});
        EXPECT_EQ(run.exitCode, 0) << world << ": " << run.err;
        EXPECT_EQ(run.err.find("[error]"), std::string::npos) << world << ": " << run.err;
        EXPECT_EQ(run.err.find("[warning]"), std::string::npos) << world << ": " << run.err;
    }
}

struct LayoutCase {
    const char* name;
    std::string world;  // the --world argument; "bad" is the broken copy below
    // Edits a parsed copy of the test ground in place. Null means the --world argument itself is
    // at fault, and the expected start of the error line changes with it.
    std::function<void(nlohmann::json&)> breakIt;
    std::vector<std::string> mentions;  // in the one error line
};

// The edits lean on what the shipped test ground holds: a runway, two scatter entries and a town.
// nlohmann's operator[] creates a missing key or array slot as null, so removing one of these from
// the file would break the layout in a different place than the case intends.
const std::vector<LayoutCase> kCases{
    {"UnknownBiome",
     "bad",
     [](auto& j) { j["biome"] = "jungle"; },
     {"'biome'", "snow, desert or forest", "jungle"}},
    {"MissingTerrain", "bad", [](auto& j) { j.erase("terrain"); }, {"'terrain'", "missing"}},
    {"GridTooLarge", "bad", [](auto& j) { j["terrain"]["columns"] = 100000; }, {"'terrain.columns'", "257"}},
    {"RunwayOffTheTerrain",
     "bad",
     [](auto& j) { j["terrain"]["runway"]["x"] = 5000; },
     {"'terrain.runway.x'"}},
    {"RunwayLongerThanTheLand",
     "bad",
     [](auto& j) {
         // The runway stays as shipped while the grid shrinks under it, so the message has to name
         // the runway's length and not the grid's size.
         j["terrain"]["columns"] = 17;
         j["terrain"]["rows"] = 17;
     },
     {"'terrain.runway.length'", "shorter than the terrain"}},
    {"MisspeltKind",
     "bad",
     [](auto& j) { j["scatter"][0]["kind"] = "pin"; },
     {"'scatter[0].kind'", "pine", "'pin'"}},
    {"ScatteredPier",
     "bad",
     [](auto& j) { j["scatter"][1]["kind"] = "pier"; },
     {"'scatter[1].kind'", "own entry"}},
    {"CountTooLarge", "bad", [](auto& j) { j["scatter"][0]["count"] = 1e9; }, {"'scatter[0].count'", "2000"}},
    {"CountNotWhole",
     "bad",
     [](auto& j) { j["scatter"][0]["count"] = 2.5; },
     {"'scatter[0].count'", "whole"}},
    {"AreaBackwards",
     "bad",
     [](auto& j) {
         // 500 to 100 runs backwards along x, while z stays in order, so x1 is the one field to
         // blame.
         j["scatter"][0]["area"] = {{"x0", 500}, {"z0", 0}, {"x1", 100}, {"z1", 900}};
     },
     {"'scatter[0].area.x1'", "greater than x0"}},
    {"SlopeOutOfRange", "bad", [](auto& j) { j["scatter"][0]["maxSlope"] = 3; }, {"'scatter[0].maxSlope'"}},
    {"TooManyScatters",
     "bad",
     [](auto& j) {
         // Forty copies on top of the shipped entries pass the limit of 32 whatever the file's own
         // count is.
         for (int i = 0; i < 40; ++i) j["scatter"].push_back(j["scatter"][0]);
     },
     {"'scatter'", "at most 32"}},
    {"BoatsInTown",
     "bad",
     [](auto& j) {
         // Two plain strings become a JSON array here; nlohmann builds an object from braces when
         // every element is itself a pair starting with a string.
         j["towns"][0]["kinds"] = {"cottage", "boat"};
     },
     {"'towns[0].kinds'", "land"}},
    {"EmptyTown",
     "bad",
     [](auto& j) { j["towns"][0]["kinds"] = nlohmann::json::array(); },
     {"'towns[0].kinds'"}},
    {"PiersNotAnObject", "bad", [](auto& j) { j["piers"] = 3; }, {"'piers'"}},
    {"NoSuchWorld", "moon", nullptr, {"--world", "'moon'", "bad, desert, forest, snow, testground"}},
    {"PathOutOfTheFolder", "../planes", nullptr, {"--world", "'../planes'", "worlds: "}},
};

class BadWorld : public ::testing::TestWithParam<LayoutCase> {};

// The child gets an assets folder of its own, so the broken file never touches the shipped ones.
TEST_P(BadWorld, EndsTheRunWithOneLineAndExitTwo) {
    test::TempDir dir;
    const fs::path assets = fs::path(dir.Path()) / "assets";
    fs::create_directories(assets / "worlds");
    fs::copy_file(sk::assets::Path("planes.json"), assets / "planes.json");
    // The text tables are read before any scene, so a run without them would stop there.
    fs::copy(sk::assets::Path("text"), assets / "text");
    // The good worlds must be there too: the unknown-world case expects them listed in the message
    // next to "bad".
    for (const char* name : {"testground", "forest", "desert", "snow"})
        fs::copy_file(sk::assets::Path(std::string("worlds/") + name + ".json"),
                      assets / "worlds" / (std::string(name) + ".json"));
    nlohmann::json broken = ShippedWorld("testground");
    // Without an edit, bad.json is still written as an intact copy, since the list of worlds names
    // it.
    if (GetParam().breakIt) GetParam().breakIt(broken);
    const std::string path = (assets / "worlds" / "bad.json").string();
    // The temporary stream closes at the end of this statement, so the file is complete before the
    // child starts.
    std::ofstream(path) << broken.dump(1);

    const test::ChildRun run = test::RunChild({SKYLARK_BINARY, "--headless", "--frames", "30", "--data-dir",
                                               dir.Path() + "/data", "--world", GetParam().world},
                                              {"SKYLARK_ASSETS=" + assets.string()});
    EXPECT_EQ(run.exitCode, 2) << run.err;
    EXPECT_EQ(run.out, "");
    const std::vector<std::string> lines = test::LinesOf(run.err);
    // Stops here on any other count, because lines[0] is read next.
    ASSERT_EQ(lines.size(), 1u) << run.err.substr(0, 2000);
    const std::string start = GetParam().breakIt ? "skylark: " + path + ": " : "skylark: --world: ";
    // Searching backwards from position 0 can match at the very start or not at all, which makes
    // this a prefix test.
    EXPECT_EQ(lines[0].rfind(start, 0), 0u) << lines[0];
    for (const std::string& mention : GetParam().mentions)
        EXPECT_NE(lines[0].find(mention), std::string::npos) << mention << " in: " << lines[0];
    // The test does not create this folder, so finding it would mean that the child did.
    EXPECT_FALSE(fs::exists(dir.Path() + "/data")) << "a data error must end the run before the store opens";
}

INSTANTIATE_TEST_SUITE_P(Layouts, BadWorld, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
