// Each level laid out in its own world: the objects of its file with the tags the trigger handler routes,
// every target between 40 and 200 units above the ground or sea under it, and only the run's level built.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>

#include "missions/Level3.h"
#include "missions/Level5.h"
#include "missions/LevelFile.h"
#include "missions/LevelsManager.h"
#include "platform/core/GameObject.h"
#include "platform/render/LevelOfDetail.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"
#include "scenes/LevelBuilder.h"
#include "scenes/Placement.h"
#include "scenes/WorldLayout.h"
#include "support/TestGame.h"

namespace {

// Inactive ones included: a level object waits switched off until its run starts it.
void CollectUnder(sk::GameObject* root, std::vector<sk::GameObject*>& out) {
    // Walks depth first and lists a parent ahead of its descendants. The root itself is never
    // added.
    for (sk::Transform* child : root->GetTransform().Children()) {
        out.push_back(child->Owner());
        CollectUnder(child->Owner(), out);
    }
}

std::vector<sk::GameObject*> Under(sk::GameObject* root) {
    std::vector<sk::GameObject*> all;
    CollectUnder(root, all);
    return all;
}

// The root's own tag is not counted, so a level object with nothing built under it gives an empty
// map.
std::map<std::string, int> TagsUnder(sk::GameObject* root) {
    std::map<std::string, int> tags;
    for (sk::GameObject* object : Under(root)) ++tags[object->Tag()];
    return tags;
}

// Fills in only the layout and the heights computed from it; the other fields of the world keep
// their defaults.
scenes::World WorldOf(const std::string& name) {
    auto layout = scenes::LoadWorld(name);
    EXPECT_TRUE(layout.Ok()) << name;
    scenes::World world;
    world.layout = layout->terrain;
    world.heights = scenes::TerrainHeights(world.layout);
    return world;
}

TEST(LevelBuilder, EveryLevelIsLaidOutFromItsFileInItsWorld) {
    ASSERT_TRUE(LevelFile::Preload().Ok());
    // One game serves every level in the loop, which is why each pass destroys what it built.
    test::TestGame game("TestGround");
    for (int n = 1; n <= LevelFile::kLevelCount; ++n) {
        const LevelData& level = LevelFile::All()[n - 1];
        const scenes::World world = WorldOf(level.world);
        // Level numbers start at 1 and the lists at 0, so level 1 is found at index 0.
        const scenes::LevelSet set = scenes::BuildLevels(n, world);
        sk::GameObject* object = set.levels->allLevls[n - 1].Get();
        // Not const, because looking up an absent tag inserts it with a count of 0, which then
        // fails the comparison cleanly.
        std::map<std::string, int> tags = TagsUnder(object);
        const int pickups = static_cast<int>(level.bonusStars.size());
        EXPECT_EQ(tags["Star"], pickups) << n;
        EXPECT_EQ(tags["Booster"], static_cast<int>(level.boosts.size())) << n;
        switch (level.kind) {
            case MissionKind::Rings:
                EXPECT_EQ(tags["Circle"], static_cast<int>(level.rings.size())) << n;
                EXPECT_EQ(tags["Finish"], 1) << n;
                break;
            case MissionKind::Landing:
                EXPECT_EQ(tags["LandIt"], 1) << n;
                break;
            case MissionKind::Drops:
            case MissionKind::Search: {
                EXPECT_EQ(tags["Target"], static_cast<int>(level.zones.size())) << n;
                // The argument includes inactive objects, which is needed because a level waits
                // switched off.
                const auto scripts = object->GetComponentsInChildren<Level3>(true);
                // Fatal, since the next line indexes the first script.
                ASSERT_EQ(scripts.size(), 1u) << n;
                EXPECT_EQ(scripts[0]->childObjects.size(), level.zones.size()) << n;
                break;
            }
            case MissionKind::Stars:
                EXPECT_EQ(tags["LevelStar"], static_cast<int>(level.stars.size())) << n;
                // The closing ring has its own tag and is not counted among the stars.
                EXPECT_EQ(tags["RocksRing"], 1) << n;
                break;
            case MissionKind::Rescue:
                EXPECT_EQ(tags["Rescue"], 1) << n;
                EXPECT_EQ(tags["FireRescue"], 1) << n;
                EXPECT_EQ(tags["RescueDrop"], 1) << n;
                EXPECT_EQ(object->GetComponentsInChildren<Level5>(true).size(), 1u) << n;
                break;
        }
        // Nothing of another level is built into this world.
        for (int other = 1; other <= LevelFile::kLevelCount; ++other) {
            if (other == n) continue;
            // Other levels keep their slot in the list, but with no objects under it.
            EXPECT_TRUE(TagsUnder(set.levels->allLevls[other - 1].Get()).empty()) << n << " " << other;
        }

        // Every target a plane flies to stays clear of the ground and below the clouds.
        scenes::Ground ground;
        // Ground only points at the heights, so the world must outlive it; both last for one pass
        // of the loop.
        ground.heights = &world.heights;
        ground.columns = world.layout.columns;
        ground.rows = world.layout.rows;
        ground.cellSize = world.layout.cellSize;
        // Drop zones, landing and rescue tags are left out, as the height band applies only to
        // targets in the air.
        const std::set<std::string> airborne{"Circle", "Finish", "LevelStar", "RocksRing", "Star", "Booster"};
        int checked = 0;
        for (sk::GameObject* target : Under(object)) {
            if (!airborne.count(target->Tag())) continue;
            const glm::vec3 at = target->GetTransform().Position();
            // The higher of ground and water counts. With the seabed at -10 and the water at 0, a
            // target at 45 is 45 above the surface, not 55.
            const float surface = std::max(ground.HeightAt(at.x, at.z), world.layout.waterLevel);
            // The tenth of a unit on either side of 40 and 200 absorbs rounding.
            EXPECT_GE(at.y - surface, 39.9f) << n << " " << target->Tag();
            EXPECT_LE(at.y - surface, 200.1f) << n << " " << target->Tag();
            ++checked;
        }
        // Without this, a level whose tags had all changed would pass with nothing checked.
        EXPECT_GT(checked, 0) << n;
        sk::Destroy(set.levels->GetGameObject());
        // The start positions are destroyed one by one beside the manager's object, and the frame
        // that follows lets this take effect before the next level is built.
        for (const auto& start : set.flightPositions) sk::Destroy(start.Get());
        game.Frames(1);
    }
}

// Rings a hundred metres off and more draw their distant form: a level holds a chain of them in view.
TEST(LevelBuilder, RingsCoarsenPastAHundredMetres) {
    ASSERT_TRUE(LevelFile::Preload().Ok());
    test::TestGame game("TestGround");
    const scenes::LevelSet set = scenes::BuildLevels(1, WorldOf(LevelFile::All()[0].world));
    int rings = 0;
    for (sk::GameObject* object : Under(set.levels->allLevls[0].Get())) {
        // The finish is held to the same rule as the rings before it.
        if (object->Tag() != "Circle" && object->Tag() != "Finish") continue;
        ++rings;
        const auto* lod = object->GetComponent<sk::LevelOfDetail>();
        ASSERT_NE(lod, nullptr) << object->Name();
        ASSERT_EQ(lod->levels.size(), 2u);
        // The nearest form must be the very mesh the renderer starts with.
        EXPECT_EQ(lod->levels[0].mesh, object->GetComponent<sk::MeshRenderer>()->mesh);
        EXPECT_EQ(lod->levels[1].from, 100.0f);
        // The distant form must have less than half the triangles: against 1000, 499 passes and
        // 500 fails.
        EXPECT_LT(lod->levels[1].mesh->TriangleCount() * 2, lod->levels[0].mesh->TriangleCount());
    }
    EXPECT_GT(rings, 1);
}

}  // namespace
