// The fifteen levels as data: assets/levels/level01.json ... level15.json, each with its world, start,
// time limit, base reward, mission objects, bonus pick-ups and scenery movers (assets/levels/README.md
// says every field). A file that is broken, or that describes a level nobody could win, is refused with
// one line naming the file, the field and what was expected.
#pragma once
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "platform/core/Result.h"

enum class MissionKind { Rings, Landing, Drops, Stars, Rescue, Search };

// A place in a level: x and z on the land, and the height above the ground (or the sea) under it.
struct LevelSpot {
    glm::vec2 at{0.0f};
    float height = 0.0f;
    float radius = 0.0f;  // volumes: drop, landing and rescue zones
};

enum class MoverProp { Balloon, Windmill, Beacon };

struct LevelMover {
    MoverProp prop = MoverProp::Balloon;
    LevelSpot spot;
    float sway = 0.0f;  // units sideways and back every 5 s
    float bob = 0.0f;   // units up and down every 5 s
    float turn = 0.0f;  // degrees every 5 s (balloons)
    float delay = 0.0f;
};

struct LevelData {
    std::string file;   // as messages name it
    std::string world;  // a layout in assets/worlds/
    MissionKind kind = MissionKind::Rings;
    int timeLimit = 120;
    int reward = 0;
    bool startOnRunway = true;
    LevelSpot start;  // on the runway: its take-off point, height 0
    float heading = 0.0f;
    // Rings: the chain in flying order, then the finish that closes it.
    std::vector<LevelSpot> rings;
    LevelSpot finish;
    // Landing.
    LevelSpot landingZone;
    bool landingLesson = false;
    // Drops and search: the zones in the order the route takes them.
    std::vector<LevelSpot> zones;
    // Stars: the stars to collect, then the closing ring that also ends the star set.
    std::vector<LevelSpot> stars;
    LevelSpot closingRing;
    // Rescue.
    LevelSpot boat, fire, rescueDrop, flyover;
    int targetDrops = 1;
    // Any level.
    std::vector<LevelSpot> bonusStars, boosts;
    std::vector<LevelMover> movers;

    // The mission's targets in the order the route takes them (for checks and the autopilot).
    std::vector<LevelSpot> Route() const;
};

class LevelFile {
public:
    static constexpr int kLevelCount = 15;

    // Parses one level file; throws sk::DataError naming the file and the field.
    static LevelData Load(const std::string& path);
    // Reads every level now; the first broken file fails with its one line. The binary calls this before
    // it opens the store or builds a scene, so bad data ends the run there.
    static sk::Status Preload();
    // The game's levels (index = level number - 1), loaded once; none when a file is broken.
    static const std::vector<LevelData>& All();
    // assets/levels/levelNN.json of a level number.
    static std::string PathOf(int number);
};
