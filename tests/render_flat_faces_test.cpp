// The flat-face layout of faceted meshes: the same triangles, each ending on a vertex that carries its
// face's normal and colour, with far fewer vertices; smooth or large-faced meshes keep their own layout.
#include "platform/render/FlatFaces.h"

#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

#include "art/Props.h"
#include "platform/render/MeshGen.h"

namespace sk {
namespace {

constexpr float kLongest = 8.0f;

// Every triangle of `laid` is the one of `original` at the same place in the list: the same corners in the
// same turning order (so the same winding), its last vertex with the face's normal and colour, and every
// corner with the original corner's texture coordinate.
void ExpectSameFaces(const MeshData& original, const MeshData& laid, bool smoothOnesFlattened) {
    ASSERT_EQ(laid.TriangleCount(), original.TriangleCount());
    for (size_t t = 0; t < original.TriangleCount(); ++t) {
        const uint32_t* from = &original.indices[3 * t];
        const uint32_t* to = &laid.indices[3 * t];
        int turn = -1;
        for (int r = 0; r < 3 && turn < 0; ++r)
            if (laid.positions[to[0]] == original.positions[from[r]] &&
                laid.positions[to[1]] == original.positions[from[(r + 1) % 3]] &&
                laid.positions[to[2]] == original.positions[from[(r + 2) % 3]])
                turn = r;
        ASSERT_GE(turn, 0) << "triangle " << t << " lost its corners or its winding";
        for (int k = 0; k < 3; ++k)
            EXPECT_EQ(laid.uvs[to[k]], original.uvs[from[(turn + k) % 3]]) << "triangle " << t;
        const uint32_t last = to[2];
        const bool flat = original.normals[from[0]] == original.normals[from[1]] &&
                          original.normals[from[0]] == original.normals[from[2]];
        if (flat) {
            EXPECT_EQ(laid.normals[last], original.normals[from[0]]) << "triangle " << t;
            EXPECT_EQ(laid.colors[last], original.colors[from[0]]) << "triangle " << t;
        } else if (smoothOnesFlattened) {
            const glm::vec3 a = original.positions[from[0]];
            const glm::vec3 plane =
                glm::normalize(glm::cross(original.positions[from[1]] - a, original.positions[from[2]] - a));
            EXPECT_NEAR(glm::dot(laid.normals[last], plane), 1.0f, 1e-5f) << "triangle " << t;
        }
    }
}

TEST(FlatFaceLayout, AFacetedLumpKeepsEveryFaceWithAboutOneVertexEach) {
    // A rock: a lumpy icosphere of 80 flat triangles, three vertices of its own each.
    const MeshData rock = art::Rock(1.5f, 7u);
    const auto laid = FlatFaceLayout(rock, kLongest);
    ASSERT_TRUE(laid.has_value());
    ExpectSameFaces(rock, *laid, false);
    // Its corners carry per-face texture coordinates, which keep some corners apart; without them about one
    // vertex per face is left.
    EXPECT_LT(laid->VertexCount() * 10, rock.VertexCount() * 6) << laid->VertexCount();
    MeshData plain = rock;
    plain.uvs.clear();
    const auto laidPlain = FlatFaceLayout(plain, kLongest);
    ASSERT_TRUE(laidPlain.has_value());
    EXPECT_LE(laidPlain->VertexCount(), plain.TriangleCount() + plain.TriangleCount() / 4)
        << laidPlain->VertexCount();
}

TEST(FlatFaceLayout, AFewSmoothTrianglesAreFlattenedWithTheirPlanesNormal) {
    // A round tree: a faceted crown of 80 faces over a smooth trunk of 12.
    const MeshData tree = art::Tree(9.0f, art::TreeKind::Round);
    const auto laid = FlatFaceLayout(tree, kLongest);
    ASSERT_TRUE(laid.has_value());
    ExpectSameFaces(tree, *laid, true);
    EXPECT_LT(laid->VertexCount(), tree.VertexCount());
}

TEST(FlatFaceLayout, MeshesThatNeedTheirOwnVerticesAreLeftAlone) {
    const MeshData sphere = meshgen::Sphere(1.0f, 16, 8, glm::vec4(1.0f));
    MeshData bigFaces = art::Rock(1.5f, 7u);
    for (glm::vec3& p : bigFaces.positions) p *= 10.0f;  // edges of about ten metres
    MeshData mostlySmooth = art::Rock(1.5f, 7u);
    mostlySmooth.Append(sphere, glm::translate(glm::mat4(1.0f), glm::vec3(0, 3, 0)));
    MeshData noNormals = art::Rock(1.5f, 7u);
    noNormals.normals.clear();
    const MeshData nothing;
    const struct {
        const char* what;
        const MeshData* mesh;
    } cases[] = {{"a smooth sphere", &sphere},
                 {"faces larger than the limit", &bigFaces},
                 {"more smooth triangles than a quarter", &mostlySmooth},
                 {"no normals", &noNormals},
                 {"no triangles", &nothing}};
    for (const auto& c : cases) EXPECT_FALSE(FlatFaceLayout(*c.mesh, kLongest).has_value()) << c.what;
}

}  // namespace
}  // namespace sk
