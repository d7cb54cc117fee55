// The level files: every shipped level loads and keeps the campaign's rules, and a broken or unwinnable
// file is refused with one line naming the file, the field and what was expected - through the binary,
// before the settings store is touched.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "missions/Level4.h"
#include "missions/LevelFile.h"
#include "missions/LevelsManager.h"
#include "platform/core/Assets.h"
#include "platform/core/DataFile.h"
#include "scenes/LevelBuilder.h"
#include "scenes/WorldLayout.h"
#include "state/StaticVariables.h"
#include "support/ChildProcess.h"
#include "support/TestGame.h"

namespace {

namespace fs = std::filesystem;

// Checks the level data from the file up to the finished scene. Shipped parses a shipped level
// into JSON that a test can alter; the altered copy goes to a temporary folder, where either the
// loader or the whole binary has to refuse it. The remaining tests preload the real levels and
// compare them with the campaign's pattern and with the scene built from them. Preload has to
// succeed before All is read.
nlohmann::json Shipped(int number) {
    std::ifstream in(LevelFile::PathOf(number));
    return nlohmann::json::parse(in);
}

TEST(LevelFiles, TheCampaignIsFifteenLevelsOfRisingLimitsAndRewards) {
    ASSERT_TRUE(LevelFile::Preload().Ok());
    const std::vector<LevelData>& levels = LevelFile::All();
    ASSERT_EQ(levels.size(), 15u);
    const MissionKind kinds[] = {MissionKind::Rings, MissionKind::Landing, MissionKind::Drops,
                                 MissionKind::Stars};
    std::vector<std::string> worlds;
    for (int n = 1; n <= 15; ++n) {
        const LevelData& level = levels[n - 1];
        // Every fifth level is picked by number and the rest by position within their group of
        // five: level 7 gives index 6 % 5 = 1, a landing. Index 4 is never reached, so four kinds
        // are enough.
        const MissionKind expected = n == 5               ? MissionKind::Rescue
                                     : n == 10 || n == 15 ? MissionKind::Search
                                                          : kinds[(n - 1) % 5];
        EXPECT_EQ(level.kind, expected) << n;
        if (n > 1) {
            // Neighbouring levels may share a time limit, but each reward must be strictly higher
            // than the last.
            EXPECT_GE(level.timeLimit, levels[n - 2].timeLimit) << n;
            EXPECT_GT(level.reward, levels[n - 2].reward) << n;
        }
        worlds.push_back(level.world);
    }
    // Indexes 1 and 6 are levels 2 and 7, both landings; only the earlier one is a lesson.
    EXPECT_TRUE(levels[1].landingLesson);
    EXPECT_FALSE(levels[6].landingLesson);
    for (const char* biome : {"forest", "desert", "snow"})
        EXPECT_NE(std::find(worlds.begin(), worlds.end(), biome), worlds.end()) << biome;
    // Counts the levels that start in flight, as the campaign must have both kinds of start.
    int inAir = 0;
    for (const LevelData& level : levels) inAir += level.startOnRunway ? 0 : 1;
    EXPECT_GT(inAir, 0);
    EXPECT_LT(inAir, 15);
}

// One way to spoil a shipped level: the edit is applied to the parsed JSON in place, so everything
// else in the file stays valid and the refusal can be traced to that edit.
struct BrokenCase {
    const char* name;
    int level;
    std::function<void(nlohmann::json&)> breakIt;
    std::vector<std::string> mentions;  // in the one error line
};

const std::vector<BrokenCase> kBroken{
    {"MissingTimeLimit", 1, [](auto& j) { j.erase("timeLimit"); }, {"'timeLimit'", "missing"}},
    {"MistypedReward", 1, [](auto& j) { j["reward"] = "500"; }, {"'reward'"}},
    {"UnknownKind", 1, [](auto& j) { j["mission"]["kind"] = "loop"; }, {"'mission.kind'", "rings", "'loop'"}},
    {"UnknownWorld", 1, [](auto& j) { j["world"] = "moon"; }, {"'world'", "'moon'"}},
    // A line break inside the echoed name must not split the error into two lines.
    {"WorldNameWithALineBreak", 1, [](auto& j) { j["world"] = "s/\now"; }, {"'world'", "'s/ ow'"}},
    {"RingChainWithoutItsFinish",
     1,
     [](auto& j) { j["mission"].erase("finish"); },
     {"'mission.finish'", "closes the ring chain"}},
    {"RingInsideTheGround",
     1,
     [](auto& j) { j["mission"]["rings"][0]["height"] = 5; },
     {"'mission.rings[0].height'", "40"}},
    {"SharpTurn",
     1,
     [](auto& j) {
         auto& rings = j["mission"]["rings"];
         // The second ring moves to the first one's x and 200 less in z, bending the course more
         // sharply than the loader accepts.
         rings[1]["x"] = rings[0]["x"];
         // The template keyword is required because the type of j is deduced, which makes get a
         // dependent name.
         rings[1]["z"] = rings[0]["z"].template get<double>() - 200;
     },
     {"'mission.rings'", "60 degrees"}},
    {"NoTimeToSpare", 1, [](auto& j) { j["timeLimit"] = 31; }, {"'timeLimit'", "quarter to spare"}},
    {"StarSetWithoutItsExtraEntry",
     4,
     [](auto& j) { j["mission"].erase("closingRing"); },
     {"'mission.closingRing'", "extra entry"}},
    {"DropLevelWithoutZones",
     3,
     [](auto& j) { j["mission"]["zones"] = nlohmann::json::array(); },
     {"'mission.zones'", "at least one drop zone"}},
    {"LandingOffTheRunway",
     2,
     [](auto& j) { j["mission"]["zone"]["x"] = 200; },
     {"'mission.zone'", "runway"}},
    {"MoverOfNoKnownProp",
     1,
     [](auto& j) {
         // Replaces the whole list with a single mover, so the error has to name index 0.
         j["movers"] = {{{"prop", "ufo"}, {"x", 300}, {"z", 300}}};
     },
     {"'movers[0].prop'", "balloon"}},
};

// Found by gtest through argument lookup, so a failure prints the case's name instead of its raw
// bytes.
void PrintTo(const BrokenCase& c, std::ostream* out) {
    *out << c.name;
}

class BrokenLevel : public ::testing::TestWithParam<BrokenCase> {};

TEST_P(BrokenLevel, IsRefusedNamingTheFileAndTheField) {
    test::TempDir dir;
    const fs::path path = fs::path(dir.Path()) / "level.json";
    nlohmann::json level = Shipped(GetParam().level);
    GetParam().breakIt(level);
    // The unnamed stream closes at the end of this statement, so the file is complete before Load
    // opens it.
    std::ofstream(path) << level.dump(1);
    try {
        LevelFile::Load(path.string());
        // Reached only when Load returns normally. An exception of another type is not caught
        // below and fails the test as well.
        FAIL() << "accepted";
    } catch (const sk::DataError& e) {
        const std::string line = e.what();
        // Searching backwards from position 0 can match only at the start, which makes this a
        // prefix test.
        EXPECT_EQ(line.rfind(path.string() + ": ", 0), 0u) << line;
        EXPECT_EQ(line.find('\n'), std::string::npos) << line;
        for (const std::string& mention : GetParam().mentions)
            EXPECT_NE(line.find(mention), std::string::npos) << mention << " in: " << line;
    }
}

INSTANTIATE_TEST_SUITE_P(Levels, BrokenLevel, ::testing::ValuesIn(kBroken),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(LevelFiles, TheBinaryRefusesABrokenLevelBeforeTheStore) {
    test::TempDir dir;
    const fs::path assets = fs::path(dir.Path()) / "assets";
    // The whole asset tree is copied, so the edited level is the only difference the binary can
    // object to.
    fs::copy(sk::assets::Path(""), assets, fs::copy_options::recursive);
    nlohmann::json level = Shipped(7);
    // Level 7 is spoiled while the run below asks for level 1, so the refusal shows that levels
    // other than the chosen one are checked at startup.
    level["mission"].erase("zone");
    const std::string path = (assets / "levels" / "level07.json").string();
    std::ofstream(path) << level.dump(1);

    const test::ChildRun run = test::RunChild(
        {SKYLARK_BINARY, "--headless", "--frames", "5", "--data-dir", dir.Path() + "/data", "--level", "1"},
        {"SKYLARK_ASSETS=" + assets.string()});
    EXPECT_EQ(run.exitCode, 2) << run.err;
    EXPECT_EQ(run.out, "");
    const std::vector<std::string> lines = test::LinesOf(run.err);
    // Fatal because the next check reads the first line; the output is cut to 2000 characters to
    // keep a failure readable.
    ASSERT_EQ(lines.size(), 1u) << run.err.substr(0, 2000);
    EXPECT_EQ(lines[0].rfind("skylark: " + path + ": field 'mission.zone'", 0), 0u) << lines[0];
    // The folder was named on the command line but never created here, so its existence would mean
    // that the run had got as far as the store.
    EXPECT_FALSE(fs::exists(dir.Path() + "/data")) << "a data error must end the run before the store opens";
}

TEST(LevelFiles, TheFlyingSceneIsBuiltInTheLevelsWorld) {
    ASSERT_TRUE(LevelFile::Preload().Ok());
    test::TestGame game;
    for (int n : {1, 6, 11}) {
        // Has to be set before the load, because the scene picks its world from the selected level
        // while it is being built.
        StaticVariables::selectedLevel = n;
        game.Load("FinalScene");
        EXPECT_EQ(scenes::CurrentWorld().name, LevelFile::All()[n - 1].world) << n;
    }
}

TEST(LevelFiles, OnlyTheRunsLevelIsLaidOutAndEveryLevelHasItsLimitAndStart) {
    ASSERT_TRUE(LevelFile::Preload().Ok());
    test::TestGame game("TestGround");
    // The terrain is really built here, as the start checks below need the world's runwayStart.
    const scenes::World world = scenes::BuildTerrain(scenes::CurrentWorld().terrain);
    const scenes::LevelSet set = scenes::BuildLevels(4, world);
    ASSERT_EQ(set.levels->allLevls.size(), 15u);
    ASSERT_EQ(set.flightPositions.size(), 15u);
    for (int n = 1; n <= 15; ++n) {
        const LevelData& level = LevelFile::All()[n - 1];
        EXPECT_EQ(set.levels->levelCompletingTimes[n - 1], level.timeLimit);
        // Holds for the run's own level too: building it does not switch it on.
        EXPECT_FALSE(set.levels->allLevls[n - 1]->ActiveSelf());
        // The count includes inactive children and must be 1 for level 4 and 0 for the others,
        // which shows that no other level's script was laid out.
        EXPECT_EQ(set.levels->allLevls[n - 1]->GetComponentsInChildren<Level4>(true).size(),
                  n == 4 ? 1u : 0u);
        const glm::vec3 start = set.flightPositions[n - 1]->GetTransform().Position();
        // A runway start must match the runway exactly; for a start in the air, the file's height
        // is only a lower bound on y.
        if (level.startOnRunway)
            EXPECT_EQ(start, world.runwayStart) << n;
        else
            EXPECT_GE(start.y, level.start.height) << n;
    }
    // The star set is the stars and the closing ring, its extra entry.
    const Level4* stars = set.levels->allLevls[3]->GetComponentsInChildren<Level4>(true)[0];
    EXPECT_EQ(stars->_stars.size(), LevelFile::All()[3].stars.size() + 1);
    // The ring must also come last in the list, after all the ordinary stars.
    EXPECT_EQ(stars->_stars.back()->Tag(), "RocksRing");
}

}  // namespace
