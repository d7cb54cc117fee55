#include "platform/render/MeshGen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <set>
#include <tuple>

namespace sk::meshgen {
namespace {

const glm::vec4 kRed{1, 0, 0, 1};

struct Bounds {
    glm::vec3 min{1e30f};
    glm::vec3 max{-1e30f};
};

Bounds BoundsOf(const MeshData& mesh) {
    Bounds b;
    for (const glm::vec3& p : mesh.positions) {
        b.min = glm::min(b.min, p);
        b.max = glm::max(b.max, p);
    }
    return b;
}

bool Finite(const glm::vec4& v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z) && std::isfinite(v.w);
}

glm::vec3 Corner(const MeshData& m, size_t t, int k) {
    return m.positions[m.indices[3 * t + k]];
}

glm::vec3 FaceNormal(const MeshData& m, size_t t) {
    return glm::cross(Corner(m, t, 1) - Corner(m, t, 0), Corner(m, t, 2) - Corner(m, t, 0));
}

glm::vec3 FaceCentre(const MeshData& m, size_t t) {
    return (Corner(m, t, 0) + Corner(m, t, 1) + Corner(m, t, 2)) / 3.0f;
}

// Buffers agree, indices are in range, nothing is NaN, normals are unit length and agree with the winding,
// colours are displayable and no triangle is a zero-area sliver.
void ExpectWellFormed(const MeshData& m) {
    const size_t n = m.positions.size();
    ASSERT_GT(n, 0u);
    ASSERT_EQ(m.normals.size(), n);
    ASSERT_EQ(m.colors.size(), n);
    ASSERT_EQ(m.uvs.size(), n);
    ASSERT_EQ(m.indices.size() % 3, 0u);
    ASSERT_GT(m.indices.size(), 0u);
    for (uint32_t i : m.indices) ASSERT_LT(i, n);
    for (size_t i = 0; i < n; ++i) {
        ASSERT_TRUE(Finite(glm::vec4(m.positions[i], 1.0f))) << "vertex " << i;
        ASSERT_TRUE(Finite(glm::vec4(m.normals[i], 1.0f))) << "vertex " << i;
        ASSERT_NEAR(glm::length(m.normals[i]), 1.0f, 1e-4f) << "vertex " << i;
        ASSERT_TRUE(Finite(m.colors[i]));
        for (int c = 0; c < 4; ++c) {
            ASSERT_GE(m.colors[i][c], 0.0f);
            ASSERT_LE(m.colors[i][c], 1.0f);
        }
    }
    for (size_t t = 0; t < m.TriangleCount(); ++t) {
        const glm::vec3 face = FaceNormal(m, t);
        ASSERT_GT(glm::length(face), 1e-9f) << "degenerate triangle " << t;
        for (int k = 0; k < 3; ++k) {
            // A vertex normal on the far side of its face means the triangle is wound backwards.
            ASSERT_GT(glm::dot(glm::normalize(face), m.normals[m.indices[3 * t + k]]), 0.0f)
                << "triangle " << t << " at " << FaceCentre(m, t).x << "," << FaceCentre(m, t).y << ","
                << FaceCentre(m, t).z;
        }
    }
}

// A closed, consistently wound surface uses every directed edge once and its reverse once. Vertices are
// welded by position, since flat shading and uv seams duplicate them.
void ExpectClosed(const MeshData& m) {
    std::map<std::tuple<long, long, long>, uint32_t> ids;
    auto id = [&](const glm::vec3& p) {
        const auto key =
            std::make_tuple(std::lround(p.x * 1e4f), std::lround(p.y * 1e4f), std::lround(p.z * 1e4f));
        return ids.emplace(key, static_cast<uint32_t>(ids.size())).first->second;
    };
    std::map<std::pair<uint32_t, uint32_t>, int> directed;
    for (size_t t = 0; t < m.TriangleCount(); ++t) {
        const uint32_t v[3] = {id(Corner(m, t, 0)), id(Corner(m, t, 1)), id(Corner(m, t, 2))};
        for (int k = 0; k < 3; ++k) ++directed[{v[k], v[(k + 1) % 3]}];
    }
    for (const auto& [edge, count] : directed) {
        ASSERT_EQ(count, 1) << "edge used twice in one direction";
        const auto reverse = directed.find({edge.second, edge.first});
        ASSERT_TRUE(reverse != directed.end()) << "open edge";
        ASSERT_EQ(reverse->second, 1);
    }
}

struct Case {
    std::string name;
    MeshData mesh;
    bool closed = false;
    bool outwardFromOrigin = false;  // every face turns away from the origin (convex or star-shaped solids)
    std::optional<Bounds> exact;     // bounding box must match
    std::optional<Bounds> within;    // bounding box must fit inside
    size_t maxTriangles = 100000;
};

// Names the case in failure messages instead of dumping its bytes.
void PrintTo(const Case& c, std::ostream* out) {
    *out << c.name;
}

Bounds Box3(glm::vec3 lo, glm::vec3 hi) {
    return {lo, hi};
}

std::vector<Case> Cases() {
    const float starX = 2.0f * std::sin(glm::radians(72.0f));
    const float starY = 2.0f * std::cos(glm::radians(36.0f));
    TerrainSettings terrain;
    terrain.flatAreas.push_back({{60, 40}, {8, 30}, 20, 3, 10});
    const auto heights = GenerateHeights(33, 25, 4.0f, 5, terrain);
    const PlaneModel plane = BuildPlane({});
    PlaneShape biplaneShape;
    biplaneShape.wingCount = 2;
    const PlaneModel biplane = BuildPlane(biplaneShape);

    std::vector<Case> cases = {
        {"Box", Box({2, 4, 6}, kRed), true, true, Box3({-1, -2, -3}, {1, 2, 3}), {}, 12},
        {"Sphere", Sphere(1.5f, 12, 8, kRed), true, true, Box3(glm::vec3(-1.5f), glm::vec3(1.5f)), {}, 200},
        {"CoarseSphere", Sphere(1.0f, 3, 2, kRed), true, true, {}, Box3(glm::vec3(-1), glm::vec3(1)), 6},
        {"Cylinder", Cylinder(1, 2, 16, kRed, true), true, true, Box3({-1, -1, -1}, {1, 1, 1}), {}, 64},
        {"OpenCylinder",
         Cylinder(1, 2, 16, kRed, false),
         false,
         false,
         Box3({-1, -1, -1}, {1, 1, 1}),
         {},
         32},
        {"Cone", Cone(1, 2, 16, kRed), true, true, Box3({-1, -1, -1}, {1, 1, 1}), {}, 32},
        {"Torus",
         Torus(3, 0.5f, 24, 8, kRed),
         true,
         false,
         Box3({-3.5f, -3.5f, -0.5f}, {3.5f, 3.5f, 0.5f}),
         {},
         384},
        {"Quad", Quad(4, 6, kRed), false, false, Box3({-2, 0, -3}, {2, 0, 3}), {}, 2},
        {"Star",
         Star(2, 0.8f, 0.4f, 5, kRed),
         true,
         true,
         Box3({-starX, -starY, -0.2f}, {starX, 2, 0.2f}),
         {},
         40},
        {"Water", Water(100, 80, kRed, 4), false, false, Box3({-50, 0, -40}, {50, 0, 40}), {}, 32},
        {"Runway", Runway(1000, 40), false, false, Box3({-20, 0, -500}, {20, 0.02f, 500}), {}, 200},
        {"Tower", Building(10, 8, 20, kRed, true), false, false, Box3({-5, 0, -4}, {5, 20, 4}), {}, 1000},
        {"Hut", Building(4, 4, 4, kRed, false), false, false, Box3({-2, 0, -2}, {2, 4, 2}), {}, 24},
        {"PineTree", Tree(10, TreeKind::Pine), false, false, Box3({-3, 0, -3}, {3, 10, 3}), {}, 199},
        {"RoundTree", Tree(8, TreeKind::Round), false, false, {}, Box3({-3, 0, -3}, {3, 8, 3}), 199},
        {"Rock", Rock(2, 7), true, true, {}, Box3(glm::vec3(-2.4f), glm::vec3(2.4f)), 200},
        {"SmallRock", Rock(0.5f, 99), true, true, {}, Box3(glm::vec3(-0.6f), glm::vec3(0.6f)), 200},
        {"Boat", Boat(8, kRed), false, false, {}, Box3({-1.5f, -1, -4}, {1.5f, 3.5f, 4}), 300},
        {"Crate", Crate(1), false, false, Box3(glm::vec3(-0.5f), glm::vec3(0.5f)), {}, 300},
        {"HeightField",
         HeightField(heights, 33, 25, 4.0f, {}),
         false,
         false,
         {},
         Box3({0, -100, 0}, {128, 100, 96}),
         2 * 32 * 24},
        {"PlaneBody", plane.body, false, false, {}, {}, 2500},
        {"BiplaneBody", biplane.body, false, false, {}, {}, 2500},
        {"Propeller", plane.propeller.mesh, false, false, {}, {}, 200},
        {"Rudder", plane.backWing.mesh, true, false, {}, {}, 12},
        {"Elevator", plane.backSideLeft.mesh, true, false, {}, {}, 12},
        {"Aileron", plane.sideWings.front().mesh, true, false, {}, {}, 12},
    };
    return cases;
}

class MeshGenCase : public ::testing::TestWithParam<Case> {};

TEST_P(MeshGenCase, IsWellFormedAndWithinBounds) {
    const Case& c = GetParam();
    ExpectWellFormed(c.mesh);
    EXPECT_LE(c.mesh.TriangleCount(), c.maxTriangles);
    const Bounds b = BoundsOf(c.mesh);
    if (c.exact) {
        for (int a = 0; a < 3; ++a) {
            EXPECT_NEAR(b.min[a], c.exact->min[a], 1e-4f) << "axis " << a;
            EXPECT_NEAR(b.max[a], c.exact->max[a], 1e-4f) << "axis " << a;
        }
    }
    if (c.within) {
        for (int a = 0; a < 3; ++a) {
            EXPECT_GE(b.min[a], c.within->min[a] - 1e-4f) << "axis " << a;
            EXPECT_LE(b.max[a], c.within->max[a] + 1e-4f) << "axis " << a;
        }
    }
    if (c.closed) ExpectClosed(c.mesh);
    if (c.outwardFromOrigin) {
        for (size_t t = 0; t < c.mesh.TriangleCount(); ++t) {
            ASSERT_GT(glm::dot(FaceNormal(c.mesh, t), FaceCentre(c.mesh, t)), 0.0f) << "triangle " << t;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(AllGenerators, MeshGenCase, ::testing::ValuesIn(Cases()),
                         [](const ::testing::TestParamInfo<Case>& info) { return info.param.name; });

TEST(MeshGenShapes, SphereAndTorusSurfacesLieAtTheirRadii) {
    const MeshData sphere = Sphere(2.5f, 9, 7, kRed);
    for (const glm::vec3& p : sphere.positions) EXPECT_NEAR(glm::length(p), 2.5f, 1e-4f);

    const float major = 4.0f, minor = 0.75f;
    const MeshData torus = Torus(major, minor, 20, 7, kRed);
    auto nearestOnCircle = [&](const glm::vec3& p) { return major * glm::normalize(glm::vec3(p.x, p.y, 0)); };
    for (const glm::vec3& p : torus.positions)
        EXPECT_NEAR(glm::distance(p, nearestOnCircle(p)), minor, 1e-4f);
    // The tube is not convex as a whole, but every face must turn away from the tube's own centre line.
    for (size_t t = 0; t < torus.TriangleCount(); ++t) {
        const glm::vec3 c = FaceCentre(torus, t);
        EXPECT_GT(glm::dot(FaceNormal(torus, t), c - nearestOnCircle(c)), 0.0f);
    }
}

TEST(MeshGenShapes, StarHasOneTipPerPointWithTheFirstStraightUp) {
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

TEST(MeshGenShapes, TreesStandOnTheGroundAtTheirHeight) {
    for (TreeKind kind : {TreeKind::Pine, TreeKind::Round}) {
        for (float height : {3.0f, 12.0f}) {
            const Bounds b = BoundsOf(Tree(height, kind));
            EXPECT_NEAR(b.min.y, 0.0f, 1e-4f);
            EXPECT_NEAR(b.max.y, height, 1e-3f);
        }
    }
}

TEST(MeshGenShapes, RocksDependOnlyOnTheirSeed) {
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

std::vector<PlaneShape> PlaneShapes() {
    PlaneShape mono;
    PlaneShape biplane;
    biplane.wingCount = 2;
    biplane.wingSpan = 7.0f;
    PlaneShape stubby;  // short, fat, big propeller, low wing
    stubby.fuselageLength = 3.5f;
    stubby.fuselageRadius = 0.7f;
    stubby.wingSpan = 5.0f;
    stubby.wingY = -0.3f;
    stubby.propellerRadius = 1.4f;
    return {mono, biplane, stubby};
}

TEST(MeshGenPlane, HingedPartsArePivotedOnTheBody) {
    for (const PlaneShape& shape : PlaneShapes()) {
        SCOPED_TRACE("wings " + std::to_string(shape.wingCount) + ", span " + std::to_string(shape.wingSpan));
        const PlaneModel plane = BuildPlane(shape);
        const Bounds body = BoundsOf(plane.body);
        ASSERT_EQ(plane.sideWings.size(), static_cast<size_t>(2 * shape.wingCount));

        std::vector<const PlanePart*> parts = {&plane.backWing, &plane.backSideLeft, &plane.backSideRight,
                                               &plane.propeller};
        for (const PlanePart& p : plane.sideWings) parts.push_back(&p);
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
        const Bounds prop = BoundsOf(plane.propeller.mesh);
        EXPECT_NEAR(prop.max.y, shape.propellerRadius, 1e-4f);
        EXPECT_NEAR(prop.min.y, -shape.propellerRadius, 1e-4f);
        EXPECT_NEAR(prop.min.x, -prop.max.x, 1e-4f);
        EXPECT_NEAR(plane.propeller.pivot.z, body.max.z, 1e-4f);
        EXPECT_GT(plane.propeller.pivot.y - shape.propellerRadius, plane.groundY);

        // Symmetric body, the wheels at the bottom, wings out to their span.
        EXPECT_NEAR(body.min.x, -body.max.x, 1e-4f);
        EXPECT_NEAR(body.min.y, plane.groundY, 1e-4f);
        EXPECT_NEAR(body.max.x, 0.5f * shape.wingSpan, 1e-4f);

        size_t triangles = plane.body.TriangleCount();
        for (const PlanePart* part : parts) triangles += part->mesh.TriangleCount();
        EXPECT_LT(triangles, 3000u);
    }
}

TEST(MeshGenPlane, ShapeColoursReachTheirParts) {
    PlaneShape shape;
    shape.bodyColor = {0.9f, 0.1f, 0.1f, 1};
    shape.wingColor = {0.1f, 0.9f, 0.1f, 1};
    shape.accentColor = {0.1f, 0.1f, 0.9f, 1};
    shape.propellerColor = {0.5f, 0.5f, 0.1f, 1};
    const PlaneModel plane = BuildPlane(shape);
    EXPECT_TRUE(HasColor(plane.body, shape.bodyColor));
    EXPECT_TRUE(HasColor(plane.body, shape.wingColor));
    EXPECT_TRUE(HasColor(plane.body, shape.accentColor));
    EXPECT_TRUE(HasColor(plane.propeller.mesh, shape.propellerColor));
    for (const PlanePart* part : {&plane.backWing, &plane.backSideLeft, &plane.sideWings[0]}) {
        for (const glm::vec4& c : part->mesh.colors) EXPECT_EQ(c, shape.wingColor) << part->name;
    }
}

// ---- Terrain --------------------------------------------------------------------------------------------

TEST(MeshGenTerrain, HeightsAreDeterministicPerSeed) {
    const TerrainSettings s;
    const auto a = GenerateHeights(40, 30, 10.0f, 11, s);
    ASSERT_EQ(a.size(), 40u * 30u);
    EXPECT_EQ(a, GenerateHeights(40, 30, 10.0f, 11, s));
    const auto b = GenerateHeights(40, 30, 10.0f, 12, s);
    float largest = 0.0f;
    for (size_t i = 0; i < a.size(); ++i) largest = std::max(largest, std::abs(a[i] - b[i]));
    EXPECT_GT(largest, 5.0f);
}

TEST(MeshGenTerrain, HillsRiseAndValleysFlood) {
    const float waterLevel = 0.0f;
    TerrainSettings s;
    s.baseHeight = 4.0f;
    s.hillHeight = 40.0f;
    s.valleyDepth = 15.0f;
    for (uint32_t seed : {1u, 2u, 3u, 42u}) {
        const auto h = GenerateHeights(128, 128, 8.0f, seed, s);
        const auto [lo, hi] = std::minmax_element(h.begin(), h.end());
        EXPECT_LT(*lo, waterLevel - 2.0f) << "seed " << seed;
        EXPECT_GT(*hi, s.baseHeight + 0.5f * s.hillHeight) << "seed " << seed;
        EXPECT_GE(*lo, s.baseHeight - s.valleyDepth - 1e-3f);
        EXPECT_LE(*hi, s.baseHeight + s.hillHeight + 1e-3f);
    }
}

// Distance from (x, z) to the outside of the area's rectangle, computed independently of the generator.
float OutsideBy(const FlatArea& a, float x, float z) {
    const glm::vec2 d(x - a.centre.x, z - a.centre.y);
    const float yaw = glm::radians(a.yawDegrees);
    const glm::vec2 across(std::cos(yaw), -std::sin(yaw));  // the area's own x after turning
    const glm::vec2 along(std::sin(yaw), std::cos(yaw));    // its own z (forward)
    const glm::vec2 local(glm::dot(d, across), glm::dot(d, along));
    return glm::length(glm::max(glm::abs(local) - a.halfSize, glm::vec2(0.0f)));
}

TEST(MeshGenTerrain, FlatAreasArePressedFlatAndBlendBack) {
    const int cols = 64, rows = 64;
    const float cell = 5.0f;
    for (float yaw : {0.0f, 30.0f, 90.0f}) {
        SCOPED_TRACE("yaw " + std::to_string(yaw));
        TerrainSettings natural;
        TerrainSettings s = natural;
        const FlatArea runway{{150, 170}, {12, 80}, yaw, 7.5f, 25.0f};
        s.flatAreas.push_back(runway);
        const auto flat = GenerateHeights(cols, rows, cell, 9, s);
        const auto wild = GenerateHeights(cols, rows, cell, 9, natural);
        const float range =
            natural.hillHeight + natural.valleyDepth + std::abs(natural.baseHeight - runway.height);
        int inside = 0;
        for (int r = 0; r < rows; ++r) {
            for (int c = 0; c < cols; ++c) {
                const size_t i = static_cast<size_t>(r * cols + c);
                const float d = OutsideBy(runway, c * cell, r * cell);
                if (d <= 0.0f) {
                    ++inside;
                    EXPECT_EQ(flat[i], runway.height);
                } else if (d >= runway.blend) {
                    EXPECT_EQ(flat[i], wild[i]);
                } else {
                    // Eases out of the flat: no step at the rectangle's edge.
                    const float t = d / runway.blend;
                    EXPECT_LE(std::abs(flat[i] - runway.height), range * 3.0f * t * t + 1e-3f);
                }
            }
        }
        EXPECT_GT(inside, 100);
        // The mesh over the area is level with straight-up normals away from its rim.
        const MeshData mesh = HeightField(flat, cols, rows, cell, {});
        for (size_t i = 0; i < mesh.positions.size(); ++i) {
            const glm::vec3 p = mesh.positions[i];
            if (OutsideBy(runway, p.x, p.z) <= 0.0f) {
                EXPECT_EQ(p.y, runway.height);
            }
            if (OutsideBy({runway.centre, runway.halfSize - 2.0f * cell, yaw}, p.x, p.z) <= 0.0f) {
                EXPECT_NEAR(mesh.normals[i].y, 1.0f, 1e-6f);
            }
        }
    }
}

TEST(MeshGenTerrain, HeightFieldLaysOutTheGridWithSlopeNormals) {
    // A tilted plane: every normal, borders included, must be the plane's own.
    const int cols = 5, rows = 4;
    const float cell = 2.0f;
    std::vector<float> h;
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < cols; ++c) h.push_back(0.5f * c * cell - 0.25f * r * cell + 3.0f);
    }
    const MeshData mesh = HeightField(h, cols, rows, cell, [](float height, float slope) {
        return glm::vec4(height / 10.0f, slope, 0.0f, 1.0f);
    });
    ExpectWellFormed(mesh);
    ASSERT_EQ(mesh.VertexCount(), static_cast<size_t>(cols * rows));
    EXPECT_EQ(mesh.TriangleCount(), static_cast<size_t>(2 * (cols - 1) * (rows - 1)));
    const glm::vec3 expected = glm::normalize(glm::vec3(-0.5f, 1.0f, 0.25f));
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < cols; ++c) {
            const size_t i = static_cast<size_t>(r * cols + c);
            EXPECT_EQ(mesh.positions[i], glm::vec3(c * cell, h[i], r * cell));
            EXPECT_NEAR(glm::distance(mesh.normals[i], expected), 0.0f, 1e-5f);
            EXPECT_NEAR(mesh.colors[i].x, h[i] / 10.0f, 1e-6f);
            EXPECT_NEAR(mesh.colors[i].y, 1.0f - expected.y, 1e-5f);
        }
    }
}

TEST(MeshGenTerrain, RejectsMismatchedGrids) {
    EXPECT_EQ(HeightField(std::vector<float>(11, 0.0f), 4, 3, 1.0f, {}).VertexCount(), 0u);
    EXPECT_EQ(HeightField(std::vector<float>(4, 0.0f), 1, 4, 1.0f, {}).VertexCount(), 0u);
    EXPECT_EQ(HeightField(std::vector<float>(4, 0.0f), 2, 2, 0.0f, {}).VertexCount(), 0u);
    EXPECT_TRUE(GenerateHeights(0, 5, 1.0f, 1, {}).empty());
}

// Height of the mesh surface under (x, z), found by searching its triangles.
std::optional<float> SurfaceHeight(const MeshData& m, float x, float z) {
    for (size_t t = 0; t < m.TriangleCount(); ++t) {
        const glm::vec3 a = Corner(m, t, 0), b = Corner(m, t, 1), c = Corner(m, t, 2);
        const float det = (b.x - a.x) * (c.z - a.z) - (c.x - a.x) * (b.z - a.z);
        if (std::abs(det) < 1e-9f) continue;
        const float u = ((x - a.x) * (c.z - a.z) - (c.x - a.x) * (z - a.z)) / det;
        const float v = ((b.x - a.x) * (z - a.z) - (x - a.x) * (b.z - a.z)) / det;
        if (u >= -1e-5f && v >= -1e-5f && u + v <= 1.0f + 1e-5f)
            return a.y + u * (b.y - a.y) + v * (c.y - a.y);
    }
    return std::nullopt;
}

TEST(MeshGenTerrain, HeightAtFollowsTheMeshTriangles) {
    const int cols = 9, rows = 7;
    const float cell = 3.0f;
    const auto h = GenerateHeights(cols, rows, cell, 21, TerrainSettings{});
    const MeshData mesh = HeightField(h, cols, rows, cell, {});
    for (int k = 0; k < 200; ++k) {
        const float x = 0.37f * static_cast<float>(k % 65);
        const float z = 0.29f * static_cast<float>((k * 7) % 62);
        const auto expected = SurfaceHeight(mesh, x, z);
        ASSERT_TRUE(expected.has_value());
        EXPECT_NEAR(HeightAt(h, cols, rows, cell, x, z), *expected, 1e-3f) << x << ", " << z;
    }
    // Off the grid it holds the edge height.
    EXPECT_FLOAT_EQ(HeightAt(h, cols, rows, cell, -50.0f, -50.0f), h[0]);
    EXPECT_FLOAT_EQ(HeightAt(h, cols, rows, cell, 1e4f, 1e4f), h.back());
}

}  // namespace
}  // namespace sk::meshgen
