// The game's generated models: every one well formed and within its bounds, stars with their points,
// trees standing at their height, rocks fixed by their seed, and the plane's hinged parts where the flight
// code turns them.
#include <gtest/gtest.h>

#include <glm/gtc/constants.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>

#include "art/Houses.h"
#include "art/PlaneModel.h"
#include "art/Props.h"
#include "art/Scenery.h"
#include "flight/PlaneCatalog.h"
#include "support/MeshChecks.h"

namespace art {
namespace {

using sk::MeshData;
using test::Bounds;
using test::BoundsOf;
using test::Box3;
using test::ExpectWellFormed;
using test::MeshCase;

const glm::vec4 kRed{1, 0, 0, 1};

std::vector<MeshCase> Cases() {
    const float starX = 2.0f * std::sin(glm::radians(72.0f));
    const float starY = 2.0f * std::cos(glm::radians(36.0f));
    const PlaneModel plane = BuildPlane({});
    PlaneShape biplaneShape;
    biplaneShape.wingCount = 2;
    const PlaneModel biplane = BuildPlane(biplaneShape);

    std::vector<MeshCase> cases = {
        {"Star",
         Star(2, 0.8f, 0.4f, 5, kRed),
         true,
         true,
         Box3({-starX, -starY, -0.2f}, {starX, 2, 0.2f}),
         {},
         40},
        {"Runway", Runway(1000, 40), false, false, Box3({-20, 0, -500}, {20, 0.02f, 500}), {}, 200},
        {"Tower", Building(10, 8, 20, kRed, true), false, false, Box3({-5, 0, -4}, {5, 20, 4}), {}, 1000},
        {"Hut", Building(4, 4, 4, kRed, false), false, false, Box3({-2, 0, -2}, {2, 4, 2}), {}, 24},
        {"PineTree", Tree(10, TreeKind::Pine), false, false, Box3({-3, 0, -3}, {3, 10, 3}), {}, 199},
        {"RoundTree", Tree(8, TreeKind::Round), false, false, {}, Box3({-3, 0, -3}, {3, 8, 3}), 199},
        {"Rock", Rock(2, 7), true, true, {}, Box3(glm::vec3(-2.4f), glm::vec3(2.4f)), 200},
        {"SmallRock", Rock(0.5f, 99), true, true, {}, Box3(glm::vec3(-0.6f), glm::vec3(0.6f)), 200},
        {"SnowyPine", Tree(10, TreeKind::SnowyPine), false, false, Box3({-3, 0, -3}, {3, 10, 3}), {}, 120},
        {"Cactus", Cactus(6, 1), false, false, {}, Box3({-1.8f, 0, -0.6f}, {1.8f, 6, 0.6f}), 150},
        {"Cottage",
         House(HouseKind::Cottage),
         false,
         false,
         {},
         Box3({-4.5f, 0, -3.5f}, {4.5f, 7.5f, 3.6f}),
         120},
        {"Barn", House(HouseKind::Barn), false, false, {}, Box3({-5, 0, -7.5f}, {5, 9.5f, 7.6f}), 120},
        {"Adobe",
         House(HouseKind::Adobe),
         false,
         false,
         {},
         Box3({-4.6f, 0, -3.5f}, {4.6f, 4.4f, 4.1f}),
         120},
        {"Cabin", House(HouseKind::Cabin), false, false, {}, Box3({-4, 0, -3.5f}, {4, 7.5f, 3.6f}), 120},
        {"Pier", Pier(20, 3, 1), false, false, Box3({-1.5f, -3, 0}, {1.5f, 1, 20}), {}, 400},
        {"Boat", Boat(8, kRed), false, false, {}, Box3({-1.5f, -1, -4}, {1.5f, 3.5f, 4}), 300},
        {"Crate", Crate(1), false, false, Box3(glm::vec3(-0.5f), glm::vec3(0.5f)), {}, 300},
        {"PlaneBody", plane.body, false, false, {}, {}, 2500},
        {"BiplaneBody", biplane.body, false, false, {}, {}, 2500},
        {"Propeller", plane.propeller->mesh, false, false, {}, {}, 200},
        {"Rudder", plane.backWing.mesh, true, false, {}, {}, 12},
        {"Elevator", plane.backSideLeft.mesh, true, false, {}, {}, 12},
        {"Aileron", plane.sideWings.front().mesh, true, false, {}, {}, 12},

    };
    return cases;
}

class ArtModelCase : public ::testing::TestWithParam<MeshCase> {};

TEST_P(ArtModelCase, IsWellFormedAndWithinBounds) {
    test::ExpectMeshCase(GetParam());
}

INSTANTIATE_TEST_SUITE_P(AllModels, ArtModelCase, ::testing::ValuesIn(Cases()),
                         [](const ::testing::TestParamInfo<MeshCase>& info) { return info.param.name; });

TEST(ArtModels, StarHasOneTipPerPointWithTheFirstStraightUp) {
    for (int points : {4, 5, 7}) {
        const MeshData star = Star(3.0f, 1.2f, 0.5f, points, kRed);
        std::set<std::pair<long, long>> tips;
        for (const glm::vec3& p : star.positions) {
            if (std::abs(glm::length(glm::vec2(p.x, p.y)) - 3.0f) < 1e-4f) {
                tips.insert({std::lround(p.x * 1000), std::lround(p.y * 1000)});
            }
        }
        EXPECT_EQ(tips.size(), static_cast<size_t>(points));
        EXPECT_TRUE(tips.count({0, 3000})) << points << " points";
    }
}

TEST(ArtModels, TreesStandOnTheGroundAtTheirHeight) {
    for (TreeKind kind : {TreeKind::Pine, TreeKind::Round}) {
        for (float height : {3.0f, 12.0f}) {
            const Bounds b = BoundsOf(Tree(height, kind));
            EXPECT_NEAR(b.min.y, 0.0f, 1e-4f);
            EXPECT_NEAR(b.max.y, height, 1e-3f);
        }
    }
}

TEST(ArtModels, RocksDependOnlyOnTheirSeed) {
    EXPECT_EQ(Rock(1.0f, 3).positions, Rock(1.0f, 3).positions);
    EXPECT_NE(Rock(1.0f, 3).positions, Rock(1.0f, 4).positions);
}

// ---- Plane ----------------------------------------------------------------------------------------------

bool Inside(const Bounds& b, const glm::vec3& p, float slack = 1e-4f) {
    for (int a = 0; a < 3; ++a) {
        if (p[a] < b.min[a] - slack || p[a] > b.max[a] + slack) return false;
    }
    return true;
}

bool HasColor(const MeshData& m, const glm::vec4& color) {
    return std::find(m.colors.begin(), m.colors.end(), color) != m.colors.end();
}

struct NamedShape {
    std::string name;
    PlaneShape shape;
};

// The game's ten planes, which between them use every wing, tail, gear and engine choice, and a stubby
// odd one out: short, fat, big propeller, low wing.
std::vector<NamedShape> PlaneShapes() {
    std::vector<NamedShape> shapes;
    for (const PlaneRecord& plane : PlaneCatalog::All()) shapes.push_back({plane.name, plane.shape});
    PlaneShape stubby;
    stubby.fuselageLength = 3.5f;
    stubby.fuselageRadius = 0.7f;
    stubby.wingSpan = 5.0f;
    stubby.wingY = -0.3f;
    stubby.propellerRadius = 1.4f;
    shapes.push_back({"stubby", stubby});
    return shapes;
}

std::vector<const PlanePart*> PartsOf(const PlaneModel& plane) {
    std::vector<const PlanePart*> parts = {&plane.backWing, &plane.backSideLeft, &plane.backSideRight};
    if (plane.propeller) parts.push_back(&*plane.propeller);
    for (const PlanePart& p : plane.sideWings) parts.push_back(&p);
    return parts;
}

TEST(ArtPlane, TheCatalogueCoversEveryKindOfPlane) {
    std::set<PlaneGear> gears;
    std::set<PlaneTail> tails;
    std::set<PlaneEngine> engines;
    std::set<int> wingCounts;
    bool highWing = false, lowWing = false;
    for (const PlaneRecord& plane : PlaneCatalog::All()) {
        gears.insert(plane.shape.gear);
        tails.insert(plane.shape.tail);
        engines.insert(plane.shape.engine);
        wingCounts.insert(plane.shape.wingCount);
        highWing = highWing || plane.shape.wingY > plane.shape.fuselageRadius * 0.5f;
        lowWing = lowWing || plane.shape.wingY < 0.0f;
    }
    EXPECT_EQ(gears.size(), 3u);
    EXPECT_EQ(tails.size(), 3u);
    EXPECT_EQ(engines.size(), 2u);
    EXPECT_EQ(wingCounts.size(), 2u);
    EXPECT_TRUE(highWing && lowWing);
}

TEST(ArtPlane, HingedPartsArePivotedOnTheBody) {
    for (const auto& [label, shape] : PlaneShapes()) {
        SCOPED_TRACE(label);
        const PlaneModel plane = BuildPlane(shape);
        const Bounds body = BoundsOf(plane.body);
        ExpectWellFormed(plane.body);
        ASSERT_EQ(plane.sideWings.size(), static_cast<size_t>(2 * shape.wingCount));
        ASSERT_EQ(plane.propeller.has_value(), shape.engine == PlaneEngine::Propeller);

        const std::vector<const PlanePart*> parts = PartsOf(plane);
        std::set<std::string> names;
        for (const PlanePart* part : parts) {
            SCOPED_TRACE(part->name);
            EXPECT_FALSE(part->name.empty());
            names.insert(part->name);
            ExpectWellFormed(part->mesh);
            EXPECT_TRUE(Inside(body, part->pivot));
        }
        EXPECT_EQ(names.size(), parts.size()) << "part names must be unique";

        // Left is -x, right is +x, ailerons alternate left, right.
        EXPECT_LT(plane.backSideLeft.pivot.x, 0.0f);
        EXPECT_NEAR(plane.backSideRight.pivot.x, -plane.backSideLeft.pivot.x, 1e-5f);
        for (size_t i = 0; i < plane.sideWings.size(); i += 2) {
            EXPECT_LT(plane.sideWings[i].pivot.x, 0.0f);
            EXPECT_NEAR(plane.sideWings[i + 1].pivot.x, -plane.sideWings[i].pivot.x, 1e-5f);
        }

        // Ailerons and elevators hang behind a hinge along x through the pivot, centred on it.
        std::vector<const PlanePart*> flaps = {&plane.backSideLeft, &plane.backSideRight};
        for (const PlanePart& p : plane.sideWings) flaps.push_back(&p);
        for (const PlanePart* flap : flaps) {
            SCOPED_TRACE(flap->name);
            const Bounds b = BoundsOf(flap->mesh);
            EXPECT_NEAR(b.max.z, 0.0f, 1e-5f);
            EXPECT_LT(b.min.z, -0.1f);
            EXPECT_NEAR(b.min.x, -b.max.x, 1e-5f);
            EXPECT_NEAR(b.min.y, -b.max.y, 1e-5f);
        }
        // The rudder hangs behind a vertical hinge rising from its pivot.
        const Bounds rudder = BoundsOf(plane.backWing.mesh);
        EXPECT_NEAR(rudder.max.z, 0.0f, 1e-5f);
        EXPECT_NEAR(rudder.min.y, 0.0f, 1e-5f);
        EXPECT_GT(rudder.max.y, 0.5f * shape.finHeight);
        EXPECT_NEAR(rudder.min.x, -rudder.max.x, 1e-5f);
        // The rudder swings between the elevators without touching them.
        EXPECT_GT(plane.backSideRight.pivot.x + BoundsOf(plane.backSideRight.mesh).min.x, rudder.max.x);

        // The propeller turns about its own z axis at the nose, just clearing the ground.
        if (plane.propeller) {
            const Bounds prop = BoundsOf(plane.propeller->mesh);
            EXPECT_NEAR(prop.max.y, shape.propellerRadius, 1e-4f);
            EXPECT_NEAR(prop.min.y, -shape.propellerRadius, 1e-4f);
            EXPECT_NEAR(prop.min.x, -prop.max.x, 1e-4f);
            EXPECT_NEAR(plane.propeller->pivot.z, body.max.z, 1e-4f);
            EXPECT_GT(plane.propeller->pivot.y - shape.propellerRadius, plane.groundY);
        }

        // Symmetric body, the wheels at the bottom, wings out to their span.
        EXPECT_NEAR(body.min.x, -body.max.x, 1e-4f);
        EXPECT_NEAR(body.min.y, plane.groundY, 1e-4f);
        EXPECT_NEAR(body.max.x, 0.5f * shape.wingSpan, 1e-4f);

        size_t triangles = plane.body.TriangleCount();
        for (const PlanePart* part : parts) triangles += part->mesh.TriangleCount();
        EXPECT_LT(triangles, 3000u);
    }
}

TEST(ArtPlane, ShapeColoursReachTheirParts) {
    PlaneShape shape;
    shape.bodyColor = {0.9f, 0.1f, 0.1f, 1};
    shape.wingColor = {0.1f, 0.9f, 0.1f, 1};
    shape.accentColor = {0.1f, 0.1f, 0.9f, 1};
    shape.propellerColor = {0.5f, 0.5f, 0.1f, 1};
    const PlaneModel plane = BuildPlane(shape);
    EXPECT_TRUE(HasColor(plane.body, shape.bodyColor));
    EXPECT_TRUE(HasColor(plane.body, shape.wingColor));
    EXPECT_TRUE(HasColor(plane.body, shape.accentColor));
    EXPECT_TRUE(HasColor(plane.propeller->mesh, shape.propellerColor));
    for (const PlanePart* part : {&plane.backWing, &plane.backSideLeft, &plane.sideWings[0]}) {
        for (const glm::vec4& c : part->mesh.colors) EXPECT_EQ(c, shape.wingColor) << part->name;
    }
}

// ---- Silhouettes ----------------------------------------------------------------------------------------

// Which cells of a grid a plane covers, seen along one axis: from behind (x across, y up) or from above
// (x across, z along), centred on the fuselage's axis. Lengths are shares of the plane's wing span, so a
// plane scaled up is the same silhouette and only the arrangement of its parts tells two planes apart;
// cells of a thirty-second of the span keep a wing a cell or two thick, so a small change of thickness
// or height does not flip whole rows.
constexpr int kCells = 32;
using Silhouette = std::vector<bool>;

// Marks every cell the triangle touches, however thin it is: a wing seen edge on is a line of cells, as
// it is a line of pixels on screen. Points on the triangle at under half a cell apart find them all.
void Fill(Silhouette& grid, glm::vec2 a, glm::vec2 b, glm::vec2 c) {
    const float longest = std::max({glm::length(b - a), glm::length(c - b), glm::length(a - c)});
    const int steps = 1 + static_cast<int>(std::ceil(2.0f * longest));
    for (int i = 0; i <= steps; ++i) {
        for (int j = 0; i + j <= steps; ++j) {
            const glm::vec2 p = a + (b - a) * (static_cast<float>(i) / static_cast<float>(steps)) +
                                (c - a) * (static_cast<float>(j) / static_cast<float>(steps));
            const int x = static_cast<int>(std::floor(p.x)), y = static_cast<int>(std::floor(p.y));
            if (x >= 0 && x < kCells && y >= 0 && y < kCells)
                grid[static_cast<size_t>(y * kCells + x)] = true;
        }
    }
}

Silhouette SilhouetteOf(const PlaneModel& plane, int upAxis) {
    MeshData whole = plane.body;
    for (const PlanePart* part : PartsOf(plane))
        whole.Append(part->mesh, glm::translate(glm::mat4(1.0f), part->pivot));
    const Bounds b = BoundsOf(whole);
    const float scale = static_cast<float>(kCells) / (b.max.x - b.min.x);
    Silhouette grid(kCells * kCells, false);
    const auto project = [&](const glm::vec3& p) {
        return glm::vec2(p.x, p[upAxis]) * scale + 0.5f * static_cast<float>(kCells);
    };
    for (size_t t = 0; t < whole.TriangleCount(); ++t)
        Fill(grid, project(test::Corner(whole, t, 0)), project(test::Corner(whole, t, 1)),
             project(test::Corner(whole, t, 2)));
    return grid;
}

// Share of the two silhouettes' union that only one of them covers: 0 for the same outline, 1 for two
// that do not overlap at all.
float Difference(const Silhouette& a, const Silhouette& b) {
    int either = 0, one = 0;
    for (size_t i = 0; i < a.size(); ++i) {
        either += (a[i] || b[i]) ? 1 : 0;
        one += (a[i] != b[i]) ? 1 : 0;
    }
    return either == 0 ? 0.0f : static_cast<float>(one) / static_cast<float>(either);
}

// The larger of the two views' differences.
float Difference(const PlaneShape& a, const PlaneShape& b) {
    const PlaneModel ma = BuildPlane(a), mb = BuildPlane(b);
    return std::max(Difference(SilhouetteOf(ma, 1), SilhouetteOf(mb, 1)),
                    Difference(SilhouetteOf(ma, 2), SilhouetteOf(mb, 2)));
}

// A tweak of a proportion stays under a tenth; another kind of plane is several times that (the closest
// of the game's pairs, two high wings with different tails and gear, differ by more than a fifth).
constexpr float kTweak = 0.1f;
constexpr float kAnotherKind = 0.14f;

TEST(ArtPlane, SilhouettesTellATweakFromAnotherKindOfPlane) {
    using Change = void (*)(PlaneShape&);
    const std::vector<std::pair<const char*, Change>> tweaks = {
        {"span", [](PlaneShape& s) { s.wingSpan *= 1.05f; }},
        {"length", [](PlaneShape& s) { s.fuselageLength *= 1.1f; }},
        {"chord", [](PlaneShape& s) { s.wingChord *= 1.1f; }},
        {"fin", [](PlaneShape& s) { s.finHeight *= 1.1f; }},
    };
    const std::vector<std::pair<const char*, Change>> kinds = {
        {"high wing", [](PlaneShape& s) { s.wingY = 0.5f; }},
        {"biplane", [](PlaneShape& s) { s.wingCount = 2; }},
        {"T-tail", [](PlaneShape& s) { s.tail = PlaneTail::T; }},
        {"twin boom", [](PlaneShape& s) { s.tail = PlaneTail::TwinBoom; }},
        {"floats", [](PlaneShape& s) { s.gear = PlaneGear::Floats; }},
        {"jet", [](PlaneShape& s) { s.engine = PlaneEngine::Jet; }},
    };
    const PlaneShape base;
    for (const auto& [name, change] : tweaks) {
        PlaneShape changed = base;
        change(changed);
        EXPECT_LT(Difference(base, changed), kTweak) << name;
    }
    for (const auto& [name, change] : kinds) {
        PlaneShape changed = base;
        change(changed);
        EXPECT_GT(Difference(base, changed), kAnotherKind) << name;
    }
}

TEST(ArtPlane, TheTenPlanesAreTenKindsFromBehindOrFromAbove) {
    const std::vector<PlaneRecord>& planes = PlaneCatalog::All();
    ASSERT_EQ(planes.size(), static_cast<size_t>(PlaneCatalog::kPlaneCount));
    std::vector<Silhouette> behind, above;
    for (const PlaneRecord& plane : planes) {
        const PlaneModel model = BuildPlane(plane.shape);
        behind.push_back(SilhouetteOf(model, 1));
        above.push_back(SilhouetteOf(model, 2));
    }
    for (size_t i = 0; i < planes.size(); ++i) {
        for (size_t j = i + 1; j < planes.size(); ++j) {
            const float fromBehind = Difference(behind[i], behind[j]);
            const float fromAbove = Difference(above[i], above[j]);
            EXPECT_GT(std::max(fromBehind, fromAbove), 0.2f)
                << planes[i].name << " and " << planes[j].name << ": " << fromBehind << " from behind, "
                << fromAbove << " from above";
        }
    }
}

}  // namespace
}  // namespace art
