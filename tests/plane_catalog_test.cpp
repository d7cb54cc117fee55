/*
 * Checks the shipped plane data and the errors its loader gives for damaged data. The first test
 * reads the loaded catalog and holds it to rules of the game's design. The others write a damaged
 * planes.json to a temporary folder and expect PlaneCatalog::Load to throw sk::DataError. Most of
 * the damage is done to a copy of the real file, one fault per run, so the faults depend on the
 * order and names of the planes in it.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>

#include "flight/PlaneCatalog.h"
#include "platform/core/Assets.h"
#include "platform/core/DataFile.h"
#include "support/TestGame.h"

namespace {

// Parses the file afresh on each call, so a fault can edit the result without touching what
// another run sees.
nlohmann::json GamePlanes() {
    std::ifstream in(sk::assets::Path("planes.json"));
    return nlohmann::json::parse(in);
}

TEST(PlaneCatalog, TheGameHasTenDistinctPlanesPricedFromZeroUp) {
    const auto& planes = PlaneCatalog::All();
    ASSERT_EQ(planes.size(), 10u);
    EXPECT_EQ(planes[0].price, 0);
    for (size_t i = 1; i < planes.size(); ++i) {
        // Strictly rising prices also mean that no two planes cost the same, and that the first,
        // free one is the cheapest.
        EXPECT_GT(planes[i].price, planes[i - 1].price) << planes[i].name;
        EXPECT_FALSE(planes[i].useGravity) << "gravity is off while flying; a crash switches it on";
        EXPECT_NE(planes[i].freeze, sk::RigidbodyConstraints::None) << "a crash releases the freezes";
    }
    // The planes must feel different: no two share turn speed, lean, tilt, sensitivity and distance.
    for (size_t i = 0; i < planes.size(); ++i)
        for (size_t j = i + 1; j < planes.size(); ++j) {
            // Fails only when all five values agree; sharing four of them is allowed. Starting j
            // at i + 1 compares each pair once, 45 pairs for ten planes.
            const Flight &a = planes[i].flight, &b = planes[j].flight;
            EXPECT_FALSE(a.turnSpeed == b.turnSpeed && a.maxTurnLean == b.maxTurnLean &&
                         a.maxTilt == b.maxTilt && a.sensitivity == b.sensitivity &&
                         a.cameraDistance == b.cameraDistance)
                << planes[i].name << " flies like " << planes[j].name;
        }
}

// One way to damage the data: breakIt edits the parsed JSON in place, and each text in mentions
// must then appear in the error message.
struct Fault {
    const char* name;
    std::function<void(nlohmann::json&)> breakIt;
    std::vector<std::string> mentions;
};

class BrokenPlanes : public ::testing::TestWithParam<Fault> {};

TEST_P(BrokenPlanes, NameTheFileThePlaneAndTheField) {
    test::TempDir dir;
    const std::string path = dir.Path() + "/planes.json";
    nlohmann::json data = GamePlanes();
    GetParam().breakIt(data);
    // The stream is a temporary, closed at the end of this statement. With a named stream, Load
    // could read the file before its contents were written out.
    std::ofstream(path) << data.dump();
    try {
        PlaneCatalog::Load(path);
        FAIL() << "a broken file loaded";
    } catch (const sk::DataError& e) {
        const std::string message = e.what();
        EXPECT_NE(message.find(path), std::string::npos) << message;
        for (const auto& m : GetParam().mentions) EXPECT_NE(message.find(m), std::string::npos) << message;
    }
}

// GoogleTest finds this by the type of its argument, so it must stay in Fault's namespace. It
// makes a failed run print the fault's name.
void PrintTo(const Fault& c, std::ostream* os) {
    *os << c.name;
}

// Plane numbers count from zero, so planes[3] is reported as "plane 3". The function at the end
// turns the fault's name into the test's name, so names must be unique and free of spaces and
// punctuation.
INSTANTIATE_TEST_SUITE_P(
    Faults, BrokenPlanes,
    ::testing::Values(
        Fault{"MissingTurnSpeed",
              [](auto& d) { d["planes"][3]["flight"].erase("turnSpeed"); },
              {"plane 3 'Kestrel'", "flight.turnSpeed", "missing"}},
        Fault{"TextForANumber",
              [](auto& d) { d["planes"][1]["body"]["mass"] = "heavy"; },
              {"'Robin'", "body.mass", "a number"}},
        Fault{"NegativeMass", [](auto& d) { d["planes"][2]["body"]["mass"] = -1; }, {"'Swift'", "body.mass"}},
        Fault{"BadFreeze",
              [](auto& d) { d["planes"][0]["body"]["freeze"] = {"sideways"}; },
              {"'Sparrow'", "body.freeze", "sideways"}},
        Fault{"ShortColour",
              [](auto& d) {
                  d["planes"][9]["shape"]["bodyColor"] = {1, 0};
              },
              {"'Skylark'", "shape.bodyColor", "colour"}},
        Fault{"UnknownGear",
              [](auto& d) { d["planes"][4]["shape"]["gear"] = "skis"; },
              {"'Heron'", "shape.gear", "floats", "skis"}},
        Fault{"StubbyWingTip",
              [](auto& d) { d["planes"][2]["shape"]["wingTipChord"] = 0.1; },
              {"'Swift'", "shape.wingTipChord"}},
        Fault{
            "WheelNotAnObject", [](auto& d) { d["planes"][5]["wheels"][1] = 3; }, {"'Falcon'", "wheels[1]"}},
        Fault{"NineNames", [](auto& d) { d["planes"].erase(9); }, {"expected 10 planes, found 9"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PlaneCatalog, NotJsonAndMissingFilesAreClearErrors) {
    test::TempDir dir;
    const std::string path = dir.Path() + "/planes.json";
    std::ofstream(path) << "{ this is not json";
    EXPECT_THROW(
        {
            try {
                // The inner catch checks the wording and then throws again, because EXPECT_THROW
                // needs to see the exception itself.
                PlaneCatalog::Load(path);
            } catch (const sk::DataError& e) {
                EXPECT_NE(std::string(e.what()).find("not valid JSON"), std::string::npos);
                throw;
            }
        },
        sk::DataError);
    EXPECT_THROW(PlaneCatalog::Load(dir.Path() + "/absent.json"), sk::DataError);
}

}  // namespace
