/*
 * Answers questions about a prop kind by switching on it: its layout name, its placement traits
 * and its meshes. A layout name goes through PropKindNamed to become a PropKind, and that value
 * then selects the traits and models. Nothing is cached, so each ModelOf or MiddleFormOf call
 * builds a new mesh. The name table and the height and length constants are the only shared data,
 * and they are fixed.
 */
#include "art/PropKit.h"

#include <array>

#include "art/Houses.h"
#include "art/Props.h"
#include "art/Scenery.h"

namespace art {
namespace {

// Indexed by the enum's value, so the order must match PropKind exactly; a new kind needs its name
// at the same position and a larger array size.
const std::array<std::string, 13> kNames{"pine",     "broadleaf", "snowyPine", "cactus", "rock",
                                         "snowRock", "dryRock",   "cottage",   "barn",   "adobe",
                                         "cabin",    "boat",      "pier"};

// Shared by the collider boxes and both tree forms, so changing a height here keeps them in step.
constexpr float kPineHeight = 11.0f, kBroadleafHeight = 9.0f, kSnowyPineHeight = 10.0f, kCactusHeight = 7.0f;
constexpr float kPierLength = 28.0f;

// The kept-clear radius is 0.6 of the ground diagonal, a fifth more than the half diagonal that
// reaches the corners: a 6 by 8 house has a diagonal of 10 and gets 6, not 5.
PropTraits HouseTraits(HouseKind kind) {
    const glm::vec3 size = Footprint(kind);
    return {size, 0.6f * glm::length(glm::vec2(size.x, size.z)), PropGround::Land};
}

}  // namespace

// The match is exact and case-sensitive; an unknown or empty name gives nullopt.
std::optional<PropKind> PropKindNamed(const std::string& name) {
    for (std::size_t i = 0; i < kNames.size(); ++i)
        if (kNames[i] == name) return static_cast<PropKind>(i);
    return std::nullopt;
}

const std::string& NameOf(PropKind kind) {
    // There is no range check, so the kind must be a real enumerator.
    return kNames[static_cast<std::size_t>(kind)];
}

std::string PropKindNames() {
    std::string names;
    for (const std::string& name : kNames) names += (names.empty() ? "" : ", ") + name;
    return names;
}

PropTraits TraitsOf(PropKind kind) {
    // Trunks, not crowns, are what a plane hits low over a wood: a thin box, so wings clear the branches.
    switch (kind) {
        case PropKind::Pine:
            return {{1.2f, kPineHeight, 1.2f}, 3.5f, PropGround::Land, false};
        case PropKind::Broadleaf:
            return {{1.2f, kBroadleafHeight, 1.2f}, 3.5f, PropGround::Land, false};
        case PropKind::SnowyPine:
            return {{1.2f, kSnowyPineHeight, 1.2f}, 3.5f, PropGround::Land, false};
        case PropKind::Cactus:
            return {{1.2f, kCactusHeight, 1.2f}, 3.0f, PropGround::Land, false};
        case PropKind::Rock:
            // The box height repeats the radius ModelOf passes to Rock, so change both together.
            return {{4.0f, 2.5f, 4.0f}, 3.0f, PropGround::Land};
        case PropKind::SnowRock:
            return {{4.4f, 2.8f, 4.4f}, 3.2f, PropGround::Land};
        case PropKind::DryRock:
            return {{4.8f, 3.0f, 4.8f}, 3.4f, PropGround::Land};
        case PropKind::Cottage:
            return HouseTraits(HouseKind::Cottage);
        case PropKind::Barn:
            return HouseTraits(HouseKind::Barn);
        case PropKind::Adobe:
            return HouseTraits(HouseKind::Adobe);
        case PropKind::Cabin:
            return HouseTraits(HouseKind::Cabin);
        case PropKind::Boat:
            return {glm::vec3(0.0f), 6.0f, PropGround::Water};
        case PropKind::Pier:
            return {glm::vec3(0.0f), 0.5f * kPierLength, PropGround::Shore};
    }
    // Reached only by a value outside the enumerators.
    return {};
}

sk::MeshData ModelOf(PropKind kind) {
    switch (kind) {
        case PropKind::Pine:
            return Tree(kPineHeight, TreeKind::Pine);
        case PropKind::Broadleaf:
            return Tree(kBroadleafHeight, TreeKind::Round);
        case PropKind::SnowyPine:
            return Tree(kSnowyPineHeight, TreeKind::SnowyPine);
        case PropKind::Cactus:
            // Fixed seeds give the same shape on every call.
            return Cactus(kCactusHeight, 3u);
        case PropKind::Rock:
            return Rock(2.5f, 11u);
        case PropKind::SnowRock:
            return Rock(2.8f, 23u, {0.56f, 0.58f, 0.63f, 1.0f});
        case PropKind::DryRock:
            return Rock(3.0f, 37u, {0.7f, 0.47f, 0.33f, 1.0f});
        case PropKind::Cottage:
            return House(HouseKind::Cottage);
        case PropKind::Barn:
            return House(HouseKind::Barn);
        case PropKind::Adobe:
            return House(HouseKind::Adobe);
        case PropKind::Cabin:
            return House(HouseKind::Cabin);
        case PropKind::Boat:
            return Boat(9.0f, {0.2f, 0.35f, 0.6f, 1.0f});
        case PropKind::Pier:
            return Pier(kPierLength, 3.0f, 1.0f);
    }
    return {};
}

sk::MeshData MiddleFormOf(PropKind kind) {
    switch (kind) {
        case PropKind::Pine:
            // Zero alpha makes Tree use its own leaf colour, as a negative or zero w selects the
            // default green.
            return Tree(kPineHeight, TreeKind::Pine, glm::vec4(0.0f), TreeDetail::Middle);
        case PropKind::Broadleaf:
            return Tree(kBroadleafHeight, TreeKind::Round, glm::vec4(0.0f), TreeDetail::Middle);
        case PropKind::SnowyPine:
            return Tree(kSnowyPineHeight, TreeKind::SnowyPine, glm::vec4(0.0f), TreeDetail::Middle);
        default:
            return {};
    }
}

}  // namespace art
