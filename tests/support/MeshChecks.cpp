/*
 * Checks mesh data with gtest assertions. ExpectMeshCase drives the rest: ExpectWellFormed always
 * runs, while the bounds, closedness and facing checks depend on what the case asks for. The
 * geometric checks share Corner, FaceNormal and FaceCentre, which take a triangle number rather
 * than an index into the buffer.
 */
#include "support/MeshChecks.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <map>
#include <tuple>
#include <utility>

namespace test {
namespace {

bool Finite(const glm::vec4& v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z) && std::isfinite(v.w);
}

}  // namespace

Bounds BoundsOf(const sk::MeshData& mesh) {
    // Bounds starts inside out (min 1e30, max -1e30), so the first point replaces both. An empty
    // mesh returns it that way.
    Bounds b;
    for (const glm::vec3& p : mesh.positions) {
        b.min = glm::min(b.min, p);
        b.max = glm::max(b.max, p);
    }
    return b;
}

glm::vec3 Corner(const sk::MeshData& m, size_t t, int k) {
    return m.positions[m.indices[3 * t + k]];
}

// Not normalised: the length is twice the triangle's area. Corners (0,0,0), (1,0,0), (0,1,0) give
// (0,0,1), so counter-clockwise triangles face the viewer.
glm::vec3 FaceNormal(const sk::MeshData& m, size_t t) {
    return glm::cross(Corner(m, t, 1) - Corner(m, t, 0), Corner(m, t, 2) - Corner(m, t, 0));
}

glm::vec3 FaceCentre(const sk::MeshData& m, size_t t) {
    return (Corner(m, t, 0) + Corner(m, t, 1) + Corner(m, t, 2)) / 3.0f;
}

// Buffer sizes and index range come first, because the triangle loop reads positions and normals
// through the indices.
void ExpectWellFormed(const sk::MeshData& m) {
    const size_t n = m.positions.size();
    ASSERT_GT(n, 0u);
    ASSERT_EQ(m.normals.size(), n);
    ASSERT_EQ(m.colors.size(), n);
    ASSERT_EQ(m.uvs.size(), n);
    ASSERT_EQ(m.indices.size() % 3, 0u);
    ASSERT_GT(m.indices.size(), 0u);
    for (uint32_t i : m.indices) ASSERT_LT(i, n);
    for (size_t i = 0; i < n; ++i) {
        // Widened with a finite w, so one helper serves both vec3 and vec4.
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
        // Must precede the normalize below, which would divide by zero on a collapsed triangle.
        ASSERT_GT(glm::length(face), 1e-9f) << "degenerate triangle " << t;
        for (int k = 0; k < 3; ++k) {
            // A vertex normal on the far side of its face means the triangle is wound backwards.
            ASSERT_GT(glm::dot(glm::normalize(face), m.normals[m.indices[3 * t + k]]), 0.0f)
                << "triangle " << t << " at " << FaceCentre(m, t).x << "," << FaceCentre(m, t).y << ","
                << FaceCentre(m, t).z;
        }
    }
}

void ExpectClosed(const sk::MeshData& m) {
    std::map<std::tuple<long, long, long>, uint32_t> ids;
    auto id = [&](const glm::vec3& p) {
        // Positions are rounded to a grid of 0.0001, so 0.5 and 0.50001 both give 5000 and count
        // as one vertex.
        const auto key =
            std::make_tuple(std::lround(p.x * 1e4f), std::lround(p.y * 1e4f), std::lround(p.z * 1e4f));
        // emplace keeps an existing entry, so a known position returns its old id; a new one gets
        // the map's size before insertion: 0, 1, 2 and so on.
        return ids.emplace(key, static_cast<uint32_t>(ids.size())).first->second;
    };
    std::map<std::pair<uint32_t, uint32_t>, int> directed;
    for (size_t t = 0; t < m.TriangleCount(); ++t) {
        const uint32_t v[3] = {id(Corner(m, t, 0)), id(Corner(m, t, 1)), id(Corner(m, t, 2))};
        // Edges run 0 to 1, 1 to 2 and 2 to 0, keeping their direction.
        for (int k = 0; k < 3; ++k) ++directed[{v[k], v[(k + 1) % 3]}];
    }
    for (const auto& [edge, count] : directed) {
        // Neighbours wound alike cross their shared edge in opposite directions. If one is
        // flipped, both use the same direction and the count becomes 2; a hole leaves an edge with
        // no reverse.
        ASSERT_EQ(count, 1) << "edge used twice in one direction";
        const auto reverse = directed.find({edge.second, edge.first});
        ASSERT_TRUE(reverse != directed.end()) << "open edge";
        ASSERT_EQ(reverse->second, 1);
    }
}

Bounds Box3(glm::vec3 lo, glm::vec3 hi) {
    return {lo, hi};
}

void PrintTo(const MeshCase& c, std::ostream* out) {
    *out << c.name;
}

void ExpectMeshCase(const MeshCase& c) {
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
            // The tolerance widens the box on both sides, so a mesh touching the limit passes
            // despite rounding.
            EXPECT_GE(b.min[a], c.within->min[a] - 1e-4f) << "axis " << a;
            EXPECT_LE(b.max[a], c.within->max[a] + 1e-4f) << "axis " << a;
        }
    }
    if (c.closed) ExpectClosed(c.mesh);
    if (c.outwardFromOrigin) {
        for (size_t t = 0; t < c.mesh.TriangleCount(); ++t) {
            // A face centred at (1,0,0) passes with a normal towards +x and fails towards -x. A
            // face whose plane holds the origin gives 0 and fails too.
            ASSERT_GT(glm::dot(FaceNormal(c.mesh, t), FaceCentre(c.mesh, t)), 0.0f) << "triangle " << t;
        }
    }
}

}  // namespace test
