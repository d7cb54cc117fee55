// Bullet shapes from collider fields. Shapes are built centred on their own origin with the object's scale
// baked in; the centre (and a height field's recentring) goes into the shape offset.
#include <BulletCollision/CollisionShapes/btHeightfieldTerrainShape.h>

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/HeightFieldCollider.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/SphereCollider.h"
#include "platform/physics/detail/WorldImpl.h"

namespace sk::detail {
namespace {

// Turns a collider's fields into a Bullet shape in two steps: ReadShapeParams copies the fields
// into a comparable value, and BuildShape makes the shape from the copy held in the record. For
// meshes and height fields that value carries only a revision, so BuildShape goes back to the
// collider for the geometry and copies it into the record's arrays. Bullet keeps pointers to those
// arrays, so they must stay unchanged for as long as the shape is in use.
constexpr float kMinExtent = 1e-4f;
constexpr float kDefaultMargin = 0.04f;

float MaxComponent(const glm::vec3& v) {
    return std::max(v.x, std::max(v.y, v.z));
}

const std::string& OwnerName(const ColliderRecord& rec) {
    return rec.collider->GetGameObject()->Name();
}

std::unique_ptr<btCollisionShape> MakeBox(const ShapeParams& p) {
    // Mirrored scales are made positive and flat sides get a minimum thickness: size (2, 0, 4) at
    // scale (1, 1, -1) gives half extents (1, 0.0001, 2), and the margin below then shrinks to
    // 0.00005.
    const glm::vec3 half = glm::max(glm::abs(p.size * p.scale) * 0.5f, glm::vec3(kMinExtent));
    auto box = std::make_unique<btBoxShape>(ToBt(half));
    // The margin sits inside the box; a thin box keeps a thinner one.
    box->setMargin(std::min(kDefaultMargin, 0.5f * std::min(half.x, std::min(half.y, half.z))));
    return box;
}

std::unique_ptr<btCollisionShape> MakeCapsule(const ShapeParams& p) {
    // Clamped because the value indexes the scale vector below.
    const int axis = std::clamp(p.direction, 0, 2);
    const glm::vec3 s = glm::abs(p.scale);
    float radial = 0.0f;
    for (int i = 0; i < 3; ++i)
        if (i != axis) radial = std::max(radial, s[i]);
    // The radius follows the larger scale across the axis, so the capsule stays round.
    const float radius = std::max(std::abs(p.radius) * radial, kMinExtent);
    // The collider's height includes both caps, while Bullet wants only the stretch between the
    // cap centres. Radius 0.5 and height 2 along y at scale (1, 2, 3) give radius 1.5 and a
    // stretch of 4 - 3 = 1. When the caps use up the whole height, the stretch is 0 and a sphere
    // is left.
    const float straight = std::max(std::abs(p.height) * s[axis] - 2.0f * radius, 0.0f);
    if (axis == 0) return std::make_unique<btCapsuleShapeX>(radius, straight);
    if (axis == 2) return std::make_unique<btCapsuleShapeZ>(radius, straight);
    return std::make_unique<btCapsuleShape>(radius, straight);
}

// Both checks run before anything is written to the record, so a refused mesh leaves it as
// BuildShape cleared it, with a null shape.
void BuildMesh(ColliderRecord& rec, const MeshCollider& mesh) {
    const auto& positions = mesh.Positions();
    const auto& indices = mesh.Indices();
    if (indices.size() < 3 || indices.size() % 3 != 0) {
        log::Error("MeshCollider on '{}': the mesh has no triangles ({} indices)", OwnerName(rec),
                   indices.size());
        return;
    }
    // Bullet looks vertices up by index without a range check, so a single bad index rejects the
    // whole mesh.
    for (uint32_t i : indices) {
        if (i >= positions.size()) {
            log::Error("MeshCollider on '{}': index {} is past the {} vertices", OwnerName(rec), i,
                       positions.size());
            return;
        }
    }
    rec.vertexData.reserve(positions.size() * 3);
    for (const glm::vec3& v : positions) {
        // The sign of the scale is kept here, unlike for boxes and capsules, so a mirrored object
        // gets mirrored geometry.
        const glm::vec3 scaled = v * rec.params.scale;
        rec.vertexData.insert(rec.vertexData.end(), {scaled.x, scaled.y, scaled.z});
    }
    rec.indexData.assign(indices.begin(), indices.end());
    // Holds pointers into `vertexData` and `indexData`, not copies; both vectors have to be
    // complete by now, since growing them later could move their storage.
    rec.triangles = std::make_unique<btTriangleIndexVertexArray>(
        static_cast<int>(rec.indexData.size() / 3), rec.indexData.data(), static_cast<int>(3 * sizeof(int)),
        static_cast<int>(positions.size()), rec.vertexData.data(), static_cast<int>(3 * sizeof(float)));
    rec.shape = std::make_unique<btBvhTriangleMeshShape>(rec.triangles.get(), true);
    rec.concave = true;
}

void BuildHeightField(ColliderRecord& rec, const HeightFieldCollider& field) {
    const int columns = field.Columns(), rows = field.Rows();
    const float cell = field.CellSize();
    const auto& heights = field.Heights();
    // The count is multiplied as `size_t` so large grids don't overflow `int`, and `!(cell >
    // 0.0f)` turns away NaN as well as zero and negative sizes.
    if (columns < 2 || rows < 2 ||
        heights.size() != static_cast<size_t>(columns) * static_cast<size_t>(rows) || !(cell > 0.0f)) {
        log::Error(
            "HeightFieldCollider on '{}': needs at least 2 x 2 heights, columns * rows of them and a "
            "positive cell size (got {} x {}, {} heights, cell {})",
            OwnerName(rec), columns, rows, heights.size(), cell);
        return;
    }
    // Copied because the Bullet shape reads the heights through the pointer it is given.
    rec.heightData = heights;
    const auto [lo, hi] = std::minmax_element(rec.heightData.begin(), rec.heightData.end());
    const float minHeight = *lo, maxHeight = *hi;
    auto shape = std::make_unique<btHeightfieldTerrainShape>(columns, rows, rec.heightData.data(), minHeight,
                                                             maxHeight, 1, false);
    const glm::vec3 s = glm::abs(rec.params.scale);
    // Bullet spaces the samples one unit apart, so the cell size goes into x and z only; heights
    // take just the object's y scale.
    shape->setLocalScaling(btVector3(cell * s.x, s.y, cell * s.z));
    // The solver centres a height field on its bounds; put that centre where the grid's middle belongs.
    const glm::vec3 middle(0.5f * static_cast<float>(columns - 1) * cell, 0.5f * (minHeight + maxHeight),
                           0.5f * static_cast<float>(rows - 1) * cell);
    // Puts the first sample's corner at the object's origin. A 5 x 3 grid with cell 2 and heights
    // from 0 to 4 has its middle at (4, 2, 2) before scaling.
    rec.shapeOffset.setOrigin(ToBt(middle * s));
    rec.shape = std::move(shape);
    rec.concave = true;
}

}  // namespace

// Fields that the collider's kind doesn't use keep their defaults, so they never make two results
// differ.
ShapeParams ReadShapeParams(const Collider& collider, const glm::vec3& scale) {
    ShapeParams p;
    p.kind = collider.Shape();
    p.scale = scale;
    // The casts rely on `Shape()` naming the collider's real class.
    switch (p.kind) {
        case ColliderShape::Box: {
            const auto& box = static_cast<const BoxCollider&>(collider);
            p.center = box.Center();
            p.size = box.Size();
            break;
        }
        case ColliderShape::Sphere: {
            const auto& sphere = static_cast<const SphereCollider&>(collider);
            p.center = sphere.Center();
            p.radius = sphere.Radius();
            break;
        }
        case ColliderShape::Capsule: {
            const auto& capsule = static_cast<const CapsuleCollider&>(collider);
            p.center = capsule.Center();
            p.radius = capsule.Radius();
            p.height = capsule.Height();
            p.direction = capsule.Direction();
            break;
        }
        case ColliderShape::Mesh:
            // The revision stands in for the geometry, which spares comparing every vertex to
            // notice a change.
            p.revision = static_cast<const MeshCollider&>(collider).Revision();
            break;
        case ColliderShape::HeightField:
            p.revision = static_cast<const HeightFieldCollider&>(collider).Revision();
            break;
    }
    return p;
}

void BuildShape(ColliderRecord& rec) {
    // The old shape goes first because it points at the triangle array, which in turn points at
    // the vectors cleared after it.
    rec.shape.reset();
    rec.triangles.reset();
    rec.vertexData.clear();
    rec.indexData.clear();
    rec.heightData.clear();
    rec.concave = false;
    // Set before any data is checked, so a failed build counts as built too; `shape` has to be
    // tested separately.
    rec.built = true;
    const ShapeParams& p = rec.params;
    // The centre is scaled with its sign: centre (0, 1, 0) at scale (1, -2, 1) ends up at (0, -2,
    // 0).
    rec.shapeOffset = btTransform(btQuaternion::getIdentity(), ToBt(p.center * p.scale));
    switch (p.kind) {
        case ColliderShape::Box:
            rec.shape = MakeBox(p);
            break;
        case ColliderShape::Sphere:
            // A sphere can't stretch, so the largest scale wins: radius 0.5 at scale (1, -3, 2)
            // becomes 1.5.
            rec.shape = std::make_unique<btSphereShape>(
                std::max(std::abs(p.radius) * MaxComponent(glm::abs(p.scale)), kMinExtent));
            break;
        case ColliderShape::Capsule:
            rec.shape = MakeCapsule(p);
            break;
        case ColliderShape::Mesh:
            BuildMesh(rec, static_cast<const MeshCollider&>(*rec.collider));
            break;
        case ColliderShape::HeightField:
            BuildHeightField(rec, static_cast<const HeightFieldCollider&>(*rec.collider));
            break;
    }
}

}  // namespace sk::detail
