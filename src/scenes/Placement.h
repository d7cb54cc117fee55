// Where scenery may stand on a generated island, decided without building anything: seeded scatters,
// towns and piers that keep off the runway, off steep ground and out of the water (boats keep to it).
// The same rules and seed always give the same places.
#pragma once
#include <glm/glm.hpp>
#include <vector>

#include "art/PropKit.h"

namespace scenes {

// The ground a world stands on: a height grid as the terrain generator makes it.
struct Ground {
    const std::vector<float>* heights = nullptr;
    int columns = 0, rows = 0;
    float cellSize = 1.0f;
    float waterLevel = 0.0f;
    glm::vec2 keepOutCentre{0.0f};  // the runway and its approaches, (x, z)
    glm::vec2 keepOutHalfSize{0.0f};

    float HeightAt(float x, float z) const;
    // 0 on flat ground, 1 on a vertical face; the measure the terrain's colours use.
    float SlopeAt(float x, float z) const;
    glm::vec2 Size() const;
};

struct Placed {
    art::PropKind kind;
    glm::vec3 position;  // base of the prop
    float yaw;           // degrees about y
    float scale;
};

struct ScatterRule {
    art::PropKind kind = art::PropKind::Pine;
    int count = 0;
    glm::vec4 area{0.0f};  // x0, z0, x1, z1
    float minHeight = -1e9f, maxHeight = 1e9f;
    float maxSlope = 0.3f;
    glm::vec2 scale{1.0f};  // smallest and largest
    unsigned seed = 1;
};

struct TownRule {
    glm::vec2 centre{0.0f};
    int houses = 0;
    std::vector<art::PropKind> kinds;  // taken in turn
    unsigned seed = 1;
};

struct PierRule {
    int count = 0;
    unsigned seed = 1;
};

// Places props one rule after another; each keeps clear of what was placed before it.
class Placer {
public:
    explicit Placer(const Ground& ground) : ground_(ground) {}

    // Up to rule.count props: fewer where the area has too little room that obeys the rules.
    void Scatter(const ScatterRule& rule);
    // Houses along a street through `centre`, in rows either side, turned to face it.
    void Town(const TownRule& rule);
    // Piers from the shore straight out over the water.
    void Piers(const PierRule& rule);

    const std::vector<Placed>& Props() const { return placed_; }
    // Whether `kind` may stand at (x, z) with this footprint radius, by the ground and what is placed.
    bool Allowed(art::PropKind kind, float x, float z, float radius) const;

private:
    bool Try(art::PropKind kind, float x, float z, float yaw, float scale);

    const Ground& ground_;
    std::vector<Placed> placed_;
    std::vector<glm::vec3> taken_;  // x, z, radius
};

}  // namespace scenes
