// Far off, props are drawn in a coarse form: far fewer triangles, the same place, size and colours, and
// lit from the side they face; trees a hundred metres off or more in a middle form of the same outline.
#include <gtest/gtest.h>

#include "art/PropKit.h"
#include "platform/render/MeshGen.h"
#include "scenes/WorldScenery.h"

namespace {

struct Box {
    glm::vec3 low, high;
};
// The box starts from the first vertex, so the origin is not drawn into the bounds of a mesh that
// lies away from it. The mesh must have a vertex, since front() on an empty vector is undefined.
Box BoundsOf(const sk::MeshData& m) {
    Box b{m.positions.front(), m.positions.front()};
    for (const glm::vec3& p : m.positions) {
        b.low = glm::min(b.low, p);
        b.high = glm::max(b.high, p);
    }
    return b;
}

// A plain mean over vertices, not weighted by area, so merging vertices can shift it a little even
// where no colour changes.
glm::vec4 MeanColour(const sk::MeshData& m) {
    glm::vec4 sum(0.0f);
    for (const glm::vec4& c : m.colors) sum += c;
    return sum / static_cast<float>(m.colors.size());
}

TEST(Clustered, MergesDetailUnderTheCellAndKeepsTheShapeFacingOut) {
    const sk::MeshData sphere = sk::meshgen::Sphere(5.0f, 24, 16, {0.2f, 0.6f, 0.3f, 1});
    const sk::MeshData coarse = sk::meshgen::Clustered(sphere, 2.5f);
    EXPECT_LT(coarse.TriangleCount(), sphere.TriangleCount() / 4);
    EXPECT_GT(coarse.TriangleCount(), 8u);
    ASSERT_EQ(coarse.normals.size(), coarse.positions.size());
    ASSERT_EQ(coarse.colors.size(), coarse.positions.size());
    for (size_t i = 0; i < coarse.positions.size(); ++i) {
        // The sphere is centred on the origin, so a vertex's position is also its outward
        // direction; a positive dot product puts the normal within 90 degrees of it.
        EXPECT_GT(glm::dot(coarse.normals[i], coarse.positions[i]), 0.0f) << "vertex " << i << " faces in";
        // Merging may move a vertex by about a cell: with radius 5 and cell 2.5 it must stay
        // between 2.5 and 7.5 from the centre.
        EXPECT_NEAR(glm::length(coarse.positions[i]), 5.0f, 2.5f);
        EXPECT_LT(glm::distance(coarse.colors[i], glm::vec4(0.2f, 0.6f, 0.3f, 1)), 1e-5f);
    }
    for (const uint32_t index : coarse.indices) EXPECT_LT(index, coarse.positions.size());
}

TEST(Clustered, ACellFinerThanTheMeshChangesNothingButTheSharing) {
    const sk::MeshData box = sk::meshgen::Box({2, 2, 2}, {1, 0, 0, 1});
    EXPECT_EQ(sk::meshgen::Clustered(box, 0.01f).TriangleCount(), box.TriangleCount());
    // Bigger than the box: it collapses to nothing rather than to a broken mesh.
    const sk::MeshData gone = sk::meshgen::Clustered(box, 100.0f);
    EXPECT_EQ(gone.TriangleCount(), 0u);
    EXPECT_TRUE(gone.positions.empty());
    EXPECT_EQ(sk::meshgen::Clustered(box, 0.0f).TriangleCount(), box.TriangleCount());
}

TEST(SceneryFarForm, EveryKindIsCheaperYetStillThereAndTheSameColours) {
    // The loop walks the enum by number and takes Pier as its last kind; one added after Pier
    // would go untested.
    for (int k = 0; k <= static_cast<int>(art::PropKind::Pier); ++k) {
        const auto kind = static_cast<art::PropKind>(k);
        // Made from the coarsest form there is, as the scenery builder does.
        const sk::MeshData model = art::ModelOf(kind), middle = art::MiddleFormOf(kind);
        // An empty middle form means the kind has none, and the full model is used instead.
        const sk::MeshData far = scenes::FarForm(middle.positions.empty() ? model : middle);
        SCOPED_TRACE(art::NameOf(kind));
        EXPECT_LT(far.TriangleCount(), (middle.positions.empty() ? model : middle).TriangleCount());
        EXPECT_GT(far.TriangleCount(), 0u);
        const Box a = BoundsOf(model), b = BoundsOf(far);
        const float size = glm::length(a.high - a.low);
        // The tolerance grows with the model's diagonal, so small and large props are judged
        // alike.
        EXPECT_LT(glm::distance(a.low, b.low), 0.3f * size);
        EXPECT_LT(glm::distance(a.high, b.high), 0.3f * size);
        const glm::vec4 before = MeanColour(model), after = MeanColour(far);
        EXPECT_LT(glm::distance(glm::vec3(before), glm::vec3(after)), 0.3f);
    }
}

TEST(SceneryMiddleForm, TreesKeepTheirOutlineInAThirdOfTheTrianglesAndNothingElseHasOne) {
    for (int k = 0; k <= static_cast<int>(art::PropKind::Pier); ++k) {
        const auto kind = static_cast<art::PropKind>(k);
        const sk::MeshData model = art::ModelOf(kind), middle = art::MiddleFormOf(kind);
        SCOPED_TRACE(art::NameOf(kind));
        const bool tree = kind == art::PropKind::Pine || kind == art::PropKind::Broadleaf ||
                          kind == art::PropKind::SnowyPine;
        if (!tree) {
            EXPECT_TRUE(middle.positions.empty());
            continue;
        }
        // Fatal, because BoundsOf below needs a vertex.
        ASSERT_FALSE(middle.positions.empty());
        // Whole-number form of "fewer than two thirds": a model of 300 triangles allows 199 but
        // not 200.
        EXPECT_LT(middle.TriangleCount() * 3, model.TriangleCount() * 2);
        const Box a = BoundsOf(model), b = BoundsOf(middle);
        EXPECT_NEAR(b.high.y, a.high.y, 0.05f * a.high.y) << "as tall";
        // Measured against the height, since a base at y = 0 would leave no tolerance of its own.
        EXPECT_NEAR(b.low.y, a.low.y, 0.05f * a.high.y);
        EXPECT_GT(b.high.x - b.low.x, 0.8f * (a.high.x - a.low.x)) << "as wide";
        EXPECT_LT(glm::distance(glm::vec3(MeanColour(model)), glm::vec3(MeanColour(middle))), 0.1f);
    }
}

}  // namespace
