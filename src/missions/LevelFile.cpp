/*
 * Turns level files into LevelData and refuses a level that breaks a limit. Load reads the world's
 * layout first, because ReadLand supplies the land size and runway that bound the positions, then
 * the start, then the mission block of its kind, whose targets CheckRoute tests for spacing, turns
 * and time. Optional extras come last. A refusal travels as sk::DataError. Game loads all levels
 * once, on first use, and keeps either the full list or the error text, which Preload returns as a
 * status and All logs.
 */
#include "missions/LevelFile.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <initializer_list>
#include <utility>

#include "platform/core/Assets.h"
#include "platform/core/DataFile.h"
#include "platform/core/Log.h"

namespace {

// What every level must leave a pilot: a plane cruises at 25 units a second (the slowest planes at full
// throttle do about 30), a take-off from the runway costs about 15 s, and a quarter of the limit is spare.
constexpr float kCruise = 25.0f;
constexpr float kTakeOff = 15.0f;
constexpr float kSpare = 0.25f;
// Targets sit between the tree tops and the clouds, and no turn between two of them is sharper than this.
constexpr float kMinHeight = 40.0f, kMaxHeight = 200.0f;
constexpr float kMaxTurn = 60.0f;
// Off the edge of the land the sea has no floor to show.
constexpr float kEdge = 60.0f;
// kMaxPickups applies to bonus stars and boosts separately, not to their sum.
constexpr std::size_t kMaxTargets = 32, kMaxPickups = 32, kMaxMovers = 16;

// Ground plan of a world with one corner at the origin. The y of each vec2 holds a distance along
// the world's z axis.
struct Land {
    glm::vec2 size{0.0f};
    glm::vec2 runwayCentre{0.0f};
    glm::vec2 runwayHalf{0.0f};  // half width (x), half length (z)
};

Land ReadLand(const sk::DataReader& file, const std::string& world) {
    const std::string path = sk::assets::Path("worlds/" + world + ".json");
    std::error_code error;
    // The name becomes part of a path, so dots and slashes are kept out and it cannot lead outside
    // the worlds folder. The check is tested before the file lookup, so a refused name never
    // reaches the disk.
    const bool plain = !world.empty() && world.size() <= 40 &&
                       world.find_first_not_of("abcdefghijklmnopqrstuvwxyz0123456789_-") == std::string::npos;
    // With an error code passed in, the lookup returns false instead of throwing, so an unreadable
    // path ends in the same message as an absent one.
    if (!plain || !std::filesystem::is_regular_file(path, error))
        file.Fail("world", "a layout in the worlds folder (forest, desert, snow), found '" +
                               world.substr(0, 40) + "'");
    const sk::DataReader layout = sk::DataReader::Load(path);
    const std::string biome = layout.Text("biome");
    // Reported against the level's file, because its world field chose this layout.
    if (biome != "forest" && biome != "desert" && biome != "snow")
        file.Fail("world", "a world of the snow, desert or forest biome");
    const sk::DataReader terrain = layout.Child("terrain");
    const sk::DataReader runway = terrain.Child("runway");
    Land land;
    const float cell = terrain.Number("cellSize", 1, 32);
    // Columns and rows count grid points, and there is one cell fewer than points: 257 columns
    // with cells of 4 units make 256 * 4 = 1024 units.
    land.size = {static_cast<float>(terrain.Integer("columns", 2, 1024) - 1) * cell,
                 static_cast<float>(terrain.Integer("rows", 2, 1024) - 1) * cell};
    land.runwayCentre = {runway.Number("x", 0, 1e5f), runway.Number("z", 0, 1e5f)};
    land.runwayHalf = {runway.Number("width", 1, 1e4f) * 0.5f, runway.Number("length", 1, 1e4f) * 0.5f};
    return land;
}

// A place on the land, off its edge.
LevelSpot Place(const sk::DataReader& r, const Land& land) {
    LevelSpot spot;
    // On land 1024 units wide, x may run from 60 to 964. Land under 120 units across leaves no
    // valid range at all.
    spot.at = {r.Number("x", kEdge, land.size.x - kEdge), r.Number("z", kEdge, land.size.y - kEdge)};
    return spot;
}

// The lower limit is the same for all callers, while the upper one is theirs to give: 200 for
// targets, 300 for balloons.
LevelSpot Raised(const sk::DataReader& r, const Land& land, float maxHeight) {
    LevelSpot spot = Place(r, land);
    spot.height = r.Number("height", kMinHeight, maxHeight);
    return spot;
}

LevelSpot AirSpot(const sk::DataReader& r, const Land& land) {
    return Raised(r, land, kMaxHeight);
}

// A zone on the ground: its volume reaches up through every height a target may have.
LevelSpot GroundZone(const sk::DataReader& r, const Land& land) {
    LevelSpot spot = Place(r, land);
    spot.radius = r.Number("radius", 15.0f, 120.0f);
    return spot;
}

// Keeps the file's order, which is the flying order for rings and stars. An empty list is refused
// only when atLeastOne is set, so bonus stars and boosts may be empty.
std::vector<LevelSpot> AirSpots(const sk::DataReader& r, const std::string& key, const Land& land,
                                std::size_t maxItems, bool atLeastOne) {
    std::vector<LevelSpot> spots;
    for (const sk::DataReader& s : r.Array(key, maxItems)) spots.push_back(AirSpot(s, land));
    if (atLeastOne && spots.empty()) r.Fail(key, "at least one entry");
    return spots;
}

// Finds the text of `key` among the pairs and returns the value beside it. Names that do not match
// are gathered on the way, so a failure can list all the accepted ones.
template <typename T>
T Choice(const sk::DataReader& r, const char* key, std::initializer_list<std::pair<const char*, T>> choices) {
    const std::string name = r.Text(key);
    std::string names;
    for (const auto& [choice, value] : choices) {
        if (name == choice) return value;
        names += (names.empty() ? "" : ", ") + std::string(choice);
    }
    // Fail throws, so no value has to be returned after it.
    r.Fail(key, "one of " + names + ", found '" + name.substr(0, 40) + "'");
}

LevelMover ReadMover(const sk::DataReader& m, const Land& land) {
    LevelMover mover;
    mover.prop = Choice<MoverProp>(
        m, "prop",
        {{"balloon", MoverProp::Balloon}, {"windmill", MoverProp::Windmill}, {"beacon", MoverProp::Beacon}});
    // Balloons float; windmills and beacons stand on the ground.
    mover.spot = mover.prop == MoverProp::Balloon ? Raised(m, land, 300.0f) : Place(m, land);
    // The last argument is the value used when the field is left out, so a mover that gives none
    // of these stands still.
    mover.sway = m.Number("sway", 0.0f, 100.0f, 0.0f);
    mover.bob = m.Number("bob", 0.0f, 100.0f, 0.0f);
    mover.turn = m.Number("turn", -360.0f, 360.0f, 0.0f);
    mover.delay = m.Number("delay", 0.0f, 10.0f, 0.0f);
    return mover;
}

// Heading 0 points along +z (north) and 90 along +x: sin 90 = 1 and cos 90 = 0 give (1, 0).
glm::vec2 Direction(float headingDegrees) {
    const float h = glm::radians(headingDegrees);
    return {std::sin(h), std::cos(h)};
}

// Neither vector may have zero length, because normalizing it would give no direction. The clamp
// is needed because rounding can push the cosine of two parallel vectors just past 1, where acos
// yields NaN and the comparison with the turn limit would be false.
float TurnBetween(glm::vec2 a, glm::vec2 b) {
    const float cosine = glm::dot(glm::normalize(a), glm::normalize(b));
    return glm::degrees(std::acos(std::clamp(cosine, -1.0f, 1.0f)));
}

// The route must be flyable without a sharp turn and in time, from where the plane starts.
void CheckRoute(const sk::DataReader& file, const LevelData& level, const char* field, bool checkTurns) {
    const std::vector<LevelSpot> route = level.Route();
    // For a runway start the heading keeps its default of 0, so the first turn is measured from a
    // take-off to the north.
    glm::vec2 from = level.start.at;
    glm::vec2 heading = Direction(level.heading);
    float length = 0.0f;
    for (std::size_t i = 0; i < route.size(); ++i) {
        const glm::vec2 leg = route[i].at - from;
        // Must come before the turn check, which needs a leg with a direction. The first leg
        // begins at the start, so a target on top of the start point is refused too.
        if (glm::length(leg) < 1.0f) file.Fail(field, "targets apart from one another");
        // Entries are counted from 0 along the route, closing entry included: with three rings,
        // entry 3 is the finish.
        if (checkTurns && TurnBetween(heading, leg) > kMaxTurn)
            file.Fail(field, "turns of at most 60 degrees between targets (entry " + std::to_string(i) +
                                 " needs " + std::to_string(static_cast<int>(TurnBetween(heading, leg))) +
                                 ")");
        // Legs are measured on the ground plan, so climbs and descents add nothing to the length.
        length += glm::length(leg);
        heading = leg;
        from = route[i].at;
    }
    // Dividing by 0.75 leaves a quarter of the limit unused. A route of 3000 units from the runway
    // takes 3000 / 25 + 15 = 135 s, so it needs 135 / 0.75 = 180 s: a limit of 180 passes and 179
    // is refused.
    const float needed = (length / kCruise + (level.startOnRunway ? kTakeOff : 0.0f)) / (1.0f - kSpare);
    if (static_cast<float>(level.timeLimit) < needed)
        file.Fail("timeLimit", "at least " + std::to_string(static_cast<int>(std::ceil(needed))) +
                                   " s for a route of " + std::to_string(static_cast<int>(length)) +
                                   " units with a quarter to spare");
}

// Holds either all the levels and an empty error, or an error and no levels.
struct GameLevels {
    std::vector<LevelData> levels;
    std::string error;
};

const GameLevels& Game() {
    static const GameLevels game = [] {
        GameLevels loaded;
        try {
            for (int n = 1; n <= LevelFile::kLevelCount; ++n)
                loaded.levels.push_back(LevelFile::Load(LevelFile::PathOf(n)));
        } catch (const sk::DataError& e) {
            // Levels read before the broken one are dropped, so callers see the full set or none.
            return GameLevels{{}, e.what()};
        }
        return loaded;
    }();
    return game;
}

}  // namespace

// CheckRoute measures exactly this list, so the finish and the closing ring count towards turns
// and time like the other targets.
std::vector<LevelSpot> LevelData::Route() const {
    switch (kind) {
        case MissionKind::Rings: {
            std::vector<LevelSpot> route = rings;
            route.push_back(finish);
            return route;
        }
        case MissionKind::Landing:
            return {landingZone};
        case MissionKind::Drops:
        case MissionKind::Search:
            return zones;
        case MissionKind::Stars: {
            std::vector<LevelSpot> route = stars;
            route.push_back(closingRing);
            return route;
        }
        // Only the fire is on the route; the boat and the rescue drop take no part in the time
        // check.
        case MissionKind::Rescue:
            return {fire};
    }
    return {};
}

LevelData LevelFile::Load(const std::string& path) {
    const sk::DataReader file = sk::DataReader::Load(path);
    LevelData level;
    level.file = path;
    level.world = file.Text("world");
    const Land land = ReadLand(file, level.world);
    // The time limit and the start have to be filled in before the mission is read, because
    // CheckRoute uses both.
    level.timeLimit = file.Integer("timeLimit", 30, 900);
    level.reward = file.Integer("reward", 0, 1000000);

    const sk::DataReader start = file.Child("start");
    level.startOnRunway = start.Bool("runway", false);
    // On a runway 400 long centred at z 500 the half length is 200, so the plane starts at 500 -
    // 180 = 320.
    if (level.startOnRunway) {
        // Where the flying scene puts a plane on the runway: near its southern end, facing north.
        level.start.at = land.runwayCentre - glm::vec2(0.0f, land.runwayHalf.y * 0.9f);
    } else {
        level.start = AirSpot(start, land);
        level.heading = start.Number("heading", 0.0f, 360.0f);
    }

    const sk::DataReader mission = file.Child("mission");
    level.kind = Choice<MissionKind>(mission, "kind",
                                     {{"rings", MissionKind::Rings},
                                      {"landing", MissionKind::Landing},
                                      {"drops", MissionKind::Drops},
                                      {"stars", MissionKind::Stars},
                                      {"rescue", MissionKind::Rescue},
                                      {"search", MissionKind::Search}});
    switch (level.kind) {
        case MissionKind::Rings:
            level.rings = AirSpots(mission, "rings", land, kMaxTargets, true);
            // Each ring shows the next entry when flown through, so the chain ends with a finish.
            if (!mission.Has("finish"))
                mission.Fail("finish", "the finish that closes the ring chain (it is missing)");
            level.finish = AirSpot(mission.Child("finish"), land);
            CheckRoute(file, level, "mission.rings", true);
            break;
        case MissionKind::Landing: {
            level.landingZone = GroundZone(mission.Child("zone"), land);
            level.landingLesson = mission.Bool("lesson", false);
            // The distance from the runway's centre is compared on each axis: on a runway 40 wide
            // and 400 long, the zone's centre may lie up to 20 off in x and 200 in z.
            const glm::vec2 off = glm::abs(level.landingZone.at - land.runwayCentre);
            if (off.x > land.runwayHalf.x || off.y > land.runwayHalf.y)
                mission.Fail("zone", "a landing zone centred on the world's runway");
            if (level.startOnRunway) file.Fail("start", "a start in the air for a landing");
            // A landing has a single target, so turns are left unchecked and only the distance and
            // time limit count.
            CheckRoute(file, level, "mission.zone", false);
            break;
        }
        case MissionKind::Drops:
        case MissionKind::Search:
            // Drops and search share one layout, and the order in the file is the order CheckRoute
            // flies.
            for (const sk::DataReader& z : mission.Array("zones", kMaxTargets))
                level.zones.push_back(GroundZone(z, land));
            if (level.zones.empty()) mission.Fail("zones", "at least one drop zone");
            CheckRoute(file, level, "mission.zones", true);
            break;
        case MissionKind::Stars:
            level.stars = AirSpots(mission, "stars", land, kMaxTargets, true);
            // The star set holds one entry more than the stars to collect: the closing ring is that entry.
            if (!mission.Has("closingRing"))
                mission.Fail("closingRing",
                             "the closing ring, the extra entry of the star set (it is missing)");
            level.closingRing = AirSpot(mission.Child("closingRing"), land);
            CheckRoute(file, level, "mission.stars", true);
            break;
        case MissionKind::Rescue:
            level.boat = Place(mission.Child("boat"), land);
            level.fire = GroundZone(mission.Child("fire"), land);
            level.rescueDrop = GroundZone(mission.Child("rescueDrop"), land);
            level.flyover = AirSpot(mission.Child("flyover"), land);
            level.targetDrops = mission.Integer("targetDrops", 1, 10);
            CheckRoute(file, level, "mission.fire", false);
            break;
    }
    // Pick-ups and movers may be left out of a file, and they are not part of the route check.
    if (file.Has("bonusStars")) level.bonusStars = AirSpots(file, "bonusStars", land, kMaxPickups, false);
    if (file.Has("boosts")) level.boosts = AirSpots(file, "boosts", land, kMaxPickups, false);
    if (file.Has("movers"))
        for (const sk::DataReader& m : file.Array("movers", kMaxMovers))
            level.movers.push_back(ReadMover(m, land));
    return level;
}

// Pads the number to two digits: 7 gives levels/level07.json and 15 gives levels/level15.json.
std::string LevelFile::PathOf(int number) {
    char name[32];
    std::snprintf(name, sizeof name, "levels/level%02d.json", number);
    return sk::assets::Path(name);
}

// The first call to Game does the loading; later calls return the stored outcome without reading
// the files again.
sk::Status LevelFile::Preload() {
    if (!Game().error.empty()) return sk::Fail(Game().error);
    return sk::Success();
}

const std::vector<LevelData>& LevelFile::All() {
    // The static initializer runs once, so a broken file is logged a single time however often All
    // is called.
    [[maybe_unused]] static const bool reported = [] {
        if (!Game().error.empty()) sk::log::Error("{}", Game().error);
        return true;
    }();
    return Game().levels;
}
