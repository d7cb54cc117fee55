#include "scenes/Placement.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <random>

#include <glm/gtc/constants.hpp>

#include "platform/render/MeshGen.h"

namespace scenes {
namespace {

// Land props keep above the beach, boats keep off the shallows and nothing stands on a cliff.
constexpr float kDryAbove = 1.0f;
constexpr float kDeepBelow = 1.0f;
constexpr float kSteepest = 0.45f;
constexpr float kShoreLow = 0.3f, kShoreHigh = 1.5f;
constexpr float kPierReach = 26.0f;
constexpr int kTriesPerProp = 30;

// The same numbers on every standard library: the engine's bits, mapped to [0, 1) by hand.
class Dice {
public:
    explicit Dice(unsigned seed) : engine_(seed) {}
    float Next() { return static_cast<float>(engine_() >> 8) * (1.0f / 16777216.0f); }
    float Between(float a, float b) { return a + (b - a) * Next(); }

private:
    std::mt19937 engine_;
};

float YawTowards(const glm::vec2& direction) {
    return glm::degrees(std::atan2(direction.x, direction.y));
}

}  // namespace

float Ground::HeightAt(float x, float z) const {
    return sk::meshgen::HeightAt(*heights, columns, rows, cellSize, x, z);
}

float Ground::SlopeAt(float x, float z) const {
    const float dx = (HeightAt(x + cellSize, z) - HeightAt(x - cellSize, z)) / (2.0f * cellSize);
    const float dz = (HeightAt(x, z + cellSize) - HeightAt(x, z - cellSize)) / (2.0f * cellSize);
    return 1.0f - glm::normalize(glm::vec3(-dx, 1.0f, -dz)).y;
}

glm::vec2 Ground::Size() const {
    return {static_cast<float>(columns - 1) * cellSize, static_cast<float>(rows - 1) * cellSize};
}

bool Placer::Allowed(art::PropKind kind, float x, float z, float radius) const {
    const glm::vec2 size = ground_.Size();
    if (x < radius || z < radius || x > size.x - radius || z > size.y - radius) return false;
    const glm::vec2 fromRunway = glm::abs(glm::vec2(x, z) - ground_.keepOutCentre);
    if (fromRunway.x < ground_.keepOutHalfSize.x + radius &&
        fromRunway.y < ground_.keepOutHalfSize.y + radius)
        return false;
    for (const glm::vec3& other : taken_)
        if (glm::length(glm::vec2(x - other.x, z - other.y)) < radius + other.z) return false;

    const float water = ground_.waterLevel;
    const art::PropGround where = art::TraitsOf(kind).ground;
    if (where == art::PropGround::Shore) {
        const float h = ground_.HeightAt(x, z);
        return h >= water + kShoreLow && h <= water + kShoreHigh;
    }
    // The centre and four points halfway out, so a house does not hang over a bank or a boat over a bar.
    const float r = 0.5f * radius;
    const std::array<glm::vec2, 5> probes{glm::vec2{x, z}, {x + r, z}, {x - r, z}, {x, z + r}, {x, z - r}};
    for (const glm::vec2& p : probes) {
        const float h = ground_.HeightAt(p.x, p.y);
        if (where == art::PropGround::Water ? h > water - kDeepBelow : h < water + kDryAbove) return false;
    }
    return where == art::PropGround::Water || ground_.SlopeAt(x, z) <= kSteepest;
}

bool Placer::Try(art::PropKind kind, float x, float z, float yaw, float scale) {
    const float radius = art::TraitsOf(kind).footprint * scale;
    if (!Allowed(kind, x, z, radius)) return false;
    float y = ground_.waterLevel;
    if (art::TraitsOf(kind).ground == art::PropGround::Land) {
        // Sunk to the lowest point under its footprint, so no side floats on sloping ground.
        const float r = 0.5f * radius;
        y = std::min({ground_.HeightAt(x, z), ground_.HeightAt(x + r, z), ground_.HeightAt(x - r, z),
                      ground_.HeightAt(x, z + r), ground_.HeightAt(x, z - r)});
    }
    placed_.push_back({kind, {x, y, z}, yaw, scale});
    taken_.push_back({x, z, radius});
    return true;
}

void Placer::Scatter(const ScatterRule& rule) {
    Dice dice(rule.seed);
    int placed = 0;
    for (int attempt = 0; attempt < rule.count * kTriesPerProp && placed < rule.count; ++attempt) {
        const float x = dice.Between(rule.area.x, rule.area.z);
        const float z = dice.Between(rule.area.y, rule.area.w);
        const float yaw = dice.Between(0.0f, 360.0f);
        const float scale = dice.Between(rule.scale.x, rule.scale.y);
        const float h = ground_.HeightAt(x, z);
        if (h < rule.minHeight || h > rule.maxHeight) continue;
        if (art::TraitsOf(rule.kind).ground == art::PropGround::Land && ground_.SlopeAt(x, z) > rule.maxSlope)
            continue;
        if (Try(rule.kind, x, z, yaw, scale)) ++placed;
    }
}

void Placer::Town(const TownRule& rule) {
    if (rule.kinds.empty()) return;
    Dice dice(rule.seed);
    const float heading = dice.Between(0.0f, glm::two_pi<float>());
    const glm::vec2 along(std::sin(heading), std::cos(heading));
    const glm::vec2 right(along.y, -along.x);
    float widest = 0.0f;
    for (art::PropKind kind : rule.kinds) widest = std::max(widest, art::TraitsOf(kind).footprint);
    const float spacing = 2.0f * widest + 2.0f;
    const float setBack = widest + 5.0f;  // half the street's width plus the house
    // Two rows either side of the street, growing outwards from the centre; plots that break a rule
    // stay empty and the town grows further along instead.
    int built = 0;
    for (int plot = 0; plot < 4 * rule.houses && built < rule.houses; ++plot) {
        const float side = plot % 2 == 0 ? 1.0f : -1.0f;
        const int step = plot / 2;
        const float offset = (step % 2 == 0 ? 1.0f : -1.0f) * spacing * static_cast<float>((step + 1) / 2);
        const glm::vec2 at = rule.centre + along * offset + right * (side * setBack);
        const art::PropKind kind = rule.kinds[static_cast<std::size_t>(built) % rule.kinds.size()];
        const float yaw = YawTowards(-side * right) + dice.Between(-4.0f, 4.0f);
        if (Try(kind, at.x, at.y, yaw, 1.0f)) ++built;
    }
}

void Placer::Piers(const PierRule& rule) {
    Dice dice(rule.seed);
    const glm::vec2 size = ground_.Size();
    const float water = ground_.waterLevel;
    int built = 0;
    for (int attempt = 0; attempt < 4000 && built < rule.count; ++attempt) {
        const glm::vec2 base(dice.Between(0.0f, size.x), dice.Between(0.0f, size.y));
        const float step = ground_.cellSize;
        const glm::vec2 uphill(
            (ground_.HeightAt(base.x + step, base.y) - ground_.HeightAt(base.x - step, base.y)),
            (ground_.HeightAt(base.x, base.y + step) - ground_.HeightAt(base.x, base.y - step)));
        if (glm::length(uphill) < 1e-4f) continue;
        const glm::vec2 out = -glm::normalize(uphill);
        // The far half of the pier must stand in water deep enough to moor at.
        const glm::vec2 middle = base + out * (0.5f * kPierReach);
        const glm::vec2 end = base + out * kPierReach;
        if (ground_.HeightAt(middle.x, middle.y) > water ||
            ground_.HeightAt(end.x, end.y) > water - kDeepBelow)
            continue;
        if (!Try(art::PropKind::Pier, base.x, base.y, YawTowards(out), 1.0f)) continue;
        taken_.push_back({end.x, end.y, 6.0f});  // the moorings out at its end
        ++built;
    }
}

}  // namespace scenes
