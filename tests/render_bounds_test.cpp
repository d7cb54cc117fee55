// A box placed by a transform: the axis-aligned box around all eight of its placed corners, no larger; an
// instanced mesh's: the box round every copy.
#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/render/Bounds.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshGen.h"

namespace {

struct Case {
    const char* what;
    glm::mat4 transform;
};

TEST(BoundsTransformed, IsTheBoxRoundThePlacedCorners) {
    // Spans (-3, 1.5, 1) to (5, 2.5, 5). The centre is off the origin and the extents differ, so a
    // mixed-up axis or a forgotten offset shows.
    const sk::Bounds box{{1.0f, 2.0f, 3.0f}, {4.0f, 0.5f, 2.0f}};
    const glm::mat4 one(1.0f);
    // The quarter turn swaps the x and z extents. Mirroring turns x from -3..5 into -5..3, so
    // placing just the two end corners would leave the minimum above the maximum.
    const Case cases[] = {
        {"moved", glm::translate(one, {10.0f, -5.0f, 7.0f})},
        {"a quarter turn about y", glm::rotate(one, glm::radians(90.0f), {0, 1, 0})},
        {"tilted and stretched", glm::scale(glm::rotate(glm::translate(one, {3, 0, 0}), glm::radians(35.0f),
                                                        glm::normalize(glm::vec3(1, 2, 0.5f))),
                                            {2.0f, 1.0f, 0.5f})},
        {"mirrored", glm::scale(one, {-1.0f, 1.0f, 1.0f})},
    };
    for (const Case& c : cases) {
        // Starts inside out, so the first corner sets both ends.
        glm::vec3 low(1e30f), high(-1e30f);
        for (int corner = 0; corner < 8; ++corner) {
            // Each bit of the number picks a side on one axis: corner 5, binary 101, is (+1, -1,
            // +1). Counting from 0 to 7 visits each corner once.
            const glm::vec3 sign(corner & 1 ? 1 : -1, corner & 2 ? 1 : -1, corner & 4 ? 1 : -1);
            const glm::vec3 p(c.transform * glm::vec4(box.center + sign * box.extents, 1.0f));
            low = glm::min(low, p);
            high = glm::max(high, p);
        }
        const sk::Bounds placed = box.Transformed(c.transform);
        for (int axis = 0; axis < 3; ++axis) {
            EXPECT_NEAR(placed.Min()[axis], low[axis], 1e-4f) << c.what << ", axis " << axis;
            EXPECT_NEAR(placed.Max()[axis], high[axis], 1e-4f) << c.what << ", axis " << axis;
        }
    }
}

// Culling and the level of detail go by a mesh's bounds and counts: an instanced one's are those of all its
// copies, as if they were merged.
TEST(InstancedMesh, BoundsAndCountsAreThoseOfEveryCopy) {
    const sk::MeshData model = sk::meshgen::Box({2.0f, 2.0f, 2.0f}, glm::vec4(1.0f));
    const glm::mat4 one(1.0f);
    const std::vector<glm::mat4> placements = {
        glm::translate(one, {10.0f, 0.0f, 0.0f}),
        glm::scale(glm::rotate(glm::translate(one, {-5.0f, 3.0f, 20.0f}), glm::radians(45.0f), {0, 1, 0}),
                   glm::vec3(2.0f)),
    };
    // The reference result: the model's vertices really copied once per placement, the second one
    // turned and doubled in size.
    sk::MeshData merged;
    for (const glm::mat4& p : placements) merged.Append(model, p);
    const auto mesh = sk::Mesh::Instanced(model, placements);
    EXPECT_EQ(mesh->TriangleCount(), merged.TriangleCount());
    EXPECT_EQ(mesh->VertexCount(), merged.VertexCount());
    const sk::Bounds expected = sk::BoundsOf(merged);
    for (int axis = 0; axis < 3; ++axis) {
        EXPECT_NEAR(mesh->GetBounds().Min()[axis], expected.Min()[axis], 1e-4f) << axis;
        EXPECT_NEAR(mesh->GetBounds().Max()[axis], expected.Max()[axis], 1e-4f) << axis;
    }
    // TriangleCount() of the mesh covers both copies, while Data() still holds the single model,
    // half as many.
    EXPECT_EQ(mesh->Data().TriangleCount(), model.TriangleCount()) << "the model is held once";

    // An empty placement list is valid input and still gives a mesh, not null.
    const auto none = sk::Mesh::Instanced(model, {});
    EXPECT_EQ(none->TriangleCount(), 0u) << "no copies: nothing to draw";
}

}  // namespace
