// The radar: the near/far split by 3-D distance, kept in list order, blips placed by bearing and horizontal
// distance with their own pictures, rim arrows turned toward far targets, and nothing drawn outside play.
#include <gtest/gtest.h>

#include <cmath>

#include "hud/RadarDisplay.h"
#include "platform/core/Screen.h"
#include "platform/gui/Canvas.h"
#include "support/HudFixture.h"

namespace {

class HudRadar : public test::HudFixture {
protected:
    HudRadar() {
        radar = RadarDisplay::_instance.Get();
        plane = sk::GameObject::Create("RadarPlane");
        plane->GetTransform().SetPosition({100.0f, 50.0f, 100.0f});
        // A fatal gtest assertion cannot be used in a constructor, so a missing radar is passed
        // over here and asserted in the split test.
        if (radar) {
            radar->centerObject = plane;
            // The level's own targets are set aside: each test places the ones whose split it checks.
            radar->totalTargets.clear();
            radar->targetNear.clear();
            radar->targetFar.clear();
        }
    }
    sk::GameObject* Target(const std::string& name, glm::vec3 offset, const std::string& tag = "Untagged") {
        sk::GameObject* t = sk::GameObject::Create(name);
        t->SetTag(tag);
        t->GetTransform().SetPosition(plane->GetTransform().Position() + offset);
        radar->totalTargets.push_back(t);
        return t;
    }
    std::vector<sk::Draw2DCommand> Drawn(const std::shared_ptr<sk::Texture>& texture) {
        std::vector<sk::Draw2DCommand> found;
        // Commands keep their draw order, so an index into the result follows the order in which
        // the targets were added.
        for (const auto& c : Frame())
            if (c.quad.texture == texture) found.push_back(c);
        return found;
    }
    // The arrow's clockwise turn in 0..360 (the draw list keeps turns in -180..180).
    static float Turn(const sk::Draw2DCommand& c) {
        // A left turn of -90 becomes 270, while 90 becomes 450 and wraps back to 90.
        return std::fmod(c.quad.rotationDegrees + 360.0f, 360.0f);
    }
    static std::vector<sk::GameObject*> Objects(const std::vector<sk::Ref<sk::GameObject>>& list) {
        std::vector<sk::GameObject*> out;
        for (const auto& r : list) out.push_back(r.Get());
        return out;
    }

    RadarDisplay* radar = nullptr;
    sk::GameObject* plane = nullptr;
};

TEST_F(HudRadar, SplitsByThreeDimensionalDistanceWithTheEdgeNear) {
    ASSERT_TRUE(radar);
    const float edge = radar->maxDifference;
    // Exactly maxDifference away still counts as near; only a greater distance is far.
    sk::GameObject* atEdge = Target("edge", {0.0f, 0.0f, edge});
    sk::GameObject* beyond = Target("beyond", {0.0f, 0.0f, edge + 0.5f});
    sk::GameObject* above = Target("above", {0.0f, edge + 1.0f, 0.0f});  // far by height alone
    radar->Split();
    EXPECT_EQ(Objects(radar->targetNear), std::vector<sk::GameObject*>{atEdge});
    EXPECT_EQ(Objects(radar->targetFar), (std::vector<sk::GameObject*>{beyond, above}));
    // Flying toward one moves it over, appended at the end of the near list; the others stay put.
    plane->GetTransform().SetPosition(plane->GetTransform().Position() + glm::vec3(0.0f, 0.0f, 1.0f));
    // After the step of one unit, beyond is at edge - 0.5 and becomes near, while above is still
    // more than edge + 1 away.
    radar->Split();
    EXPECT_EQ(Objects(radar->targetNear), (std::vector<sk::GameObject*>{atEdge, beyond}));
    EXPECT_EQ(Objects(radar->targetFar), std::vector<sk::GameObject*>{above});
}

TEST_F(HudRadar, HundredTargetsAreSplitLikeTheirDistancesSayAndDestroyedOnesDrop) {
    std::vector<sk::GameObject*> all;
    for (int i = 0; i < 100; ++i) {
        // The targets spiral outward, turning 0.7 radians and gaining 9 units a step, with heights
        // cycling from 0 to 18, so bearing, range and height all vary.
        const float a = i * 0.7f, d = 20.0f + i * 9.0f;  // 20 .. 911 units
        all.push_back(Target("target", {std::sin(a) * d, (i % 7) * 3.0f, std::cos(a) * d}));
    }
    // The plane visits x = 100, 250 and 400 with a frame at each, so targets can cross the edge in
    // both directions. Split is not called here: the frames have to do it.
    for (int round = 0; round < 3; ++round) {
        plane->GetTransform().SetPosition({100.0f + round * 150.0f, 50.0f, 100.0f});
        game.Frames(1);
    }
    game.Frames(1);
    std::vector<sk::GameObject*> near, far;
    // The expected lists are worked out afresh from the final positions, with the same rule that
    // the edge itself is near.
    for (sk::GameObject* t : all)
        (glm::distance(t->GetTransform().Position(), plane->GetTransform().Position()) > radar->maxDifference
             ? far
             : near)
            .push_back(t);
    // The order within the radar's lists depends on when each target crossed over, so both sides
    // are sorted before they are compared. Duplicates survive the sort and would show.
    auto sorted = [](std::vector<sk::GameObject*> v) {
        std::sort(v.begin(), v.end());
        return v;
    };
    EXPECT_EQ(sorted(Objects(radar->targetNear)), sorted(near));
    EXPECT_EQ(sorted(Objects(radar->targetFar)), sorted(far));
    EXPECT_EQ(radar->targetNear.size() + radar->targetFar.size(), 100u) << "each target listed once";

    // Two frames pass before the check, leaving time for the destruction and for the lists to drop
    // the entry.
    sk::Destroy(near.front());
    game.Frames(2);
    EXPECT_EQ(radar->targetNear.size(), near.size() - 1);
    // A new target after the destruction is split like any other.
    sk::GameObject* fresh = Target("fresh", {5.0f, 0.0f, 5.0f});
    game.Frames(1);
    EXPECT_EQ(radar->targetNear.back().Get(), fresh);
}

TEST_F(HudRadar, BlipsSitByBearingAroundTheDiscWithTheirOwnPictures) {
    const float r = 100.0f;
    Target("ahead", {0.0f, 0.0f, r});  // the plane faces +z
    Target("right", {r, 0.0f, 0.0f}, "Star");
    Target("behind", {0.0f, 0.0f, -r}, "Booster");
    Target("under", {0.0f, -30.0f, 0.0f});
    game.Frames(1);
    const auto plain = Drawn(radar->textureNear);
    const auto stars = Drawn(radar->starTexture);
    const auto boosts = Drawn(radar->boostTexture);
    // The untagged targets share one picture: plain[0] is the one ahead and plain[1] the one
    // underneath, in the order they were added.
    ASSERT_EQ(plain.size(), 2u);
    ASSERT_EQ(stars.size(), 1u);
    ASSERT_EQ(boosts.size(), 1u);
    const sk::Rect ahead = plain[0].quad.rect, under = plain[1].quad.rect;
    const float k = radar->GetGameObject()->GetComponent<sk::ui::RectTransform>()->GetCanvas()->ScaleFactor();
    // World distance becomes radar units through mapScaleNear, then screen pixels through the
    // canvas scale.
    const float offset = r * radar->mapScaleNear * k;
    // The target underneath has no horizontal distance, so its blip marks the origin for the other
    // checks; its 30 units of depth must not shift it.
    EXPECT_NEAR(ahead.x, under.x, 0.01f);
    EXPECT_NEAR(ahead.y, under.y - offset, 0.01f) << "ahead is up (UI-pass y grows downward)";
    EXPECT_NEAR(stars[0].quad.rect.x, under.x + offset, 0.01f) << "right is right";
    EXPECT_NEAR(boosts[0].quad.rect.y, under.y + offset, 0.01f) << "behind is down";
    EXPECT_NEAR(under.width, radar->size.x * k, 1e-3f);
    // Straight under the plane the blip sits on the origin: the disc's centre, a blip's size about it.
    const sk::Rect disc = game.Find("RadarDisc")->GetComponent<sk::ui::RectTransform>()->ScreenRect();
    EXPECT_NEAR(under.x + under.width / 2, disc.Center().x, 0.5f);
    // ScreenRect counts y from the bottom and the draw list from the top, hence the flip by the
    // screen height.
    EXPECT_NEAR(under.y + under.height / 2, sk::Screen::Height() - disc.Center().y, 0.5f);
}

TEST_F(HudRadar, FarTargetsTurnTheRimArrowTowardThem) {
    // This has to exceed maxDifference, or the targets would be drawn as blips and no arrows would
    // be found.
    const float r = 2000.0f;
    Target("ahead", {0.0f, 0.0f, r});
    Target("right", {r, 0.0f, 0.0f});
    Target("left", {-r, 0.0f, 0.0f});
    plane->GetTransform().SetEulerAngles({0.0f, 0.0f, 0.0f});
    auto arrows = Drawn(radar->textureFar);
    ASSERT_EQ(arrows.size(), 3u);
    EXPECT_NEAR(Turn(arrows[0]), 0.0f, 1e-3f);
    EXPECT_NEAR(Turn(arrows[1]), 90.0f, 1e-3f);
    EXPECT_NEAR(Turn(arrows[2]), 270.0f, 1e-3f) << "left, a quarter turn short of a full one";
    EXPECT_EQ(arrows[0].quad.rect, arrows[2].quad.rect) << "one rectangle, turned about its centre";
    EXPECT_NEAR(arrows[0].quad.pivot.x, arrows[0].quad.rect.Center().x, 1e-3f);
    // Turning the plane right by 90 degrees brings the right-hand target ahead.
    plane->GetTransform().SetEulerAngles({0.0f, 90.0f, 0.0f});
    arrows = Drawn(radar->textureFar);
    // The target's bearing is 90 degrees and the plane's heading is now 90 too, which leaves a
    // turn of 0.
    EXPECT_NEAR(Turn(arrows[1]), 0.0f, 1e-3f);
}

TEST_F(HudRadar, OutsidePlayNothingIsDrawnButTheSplitGoesOn) {
    Target("near", {0.0f, 0.0f, 10.0f});
    sk::GameObject* mover = Target("far", {0.0f, 0.0f, 5000.0f});
    // The state changes before the first frame, so neither target has been split yet. Finding both
    // in the near list at the end shows that the split ran outside play and used the mover's new
    // position.
    GameManager::_gameState = GameState::gameCompleted;
    mover->GetTransform().SetPosition(plane->GetTransform().Position() + glm::vec3(0.0f, 0.0f, 20.0f));
    const auto& drawn = Frame();
    EXPECT_EQ(CountOf(drawn, radar->textureNear) + CountOf(drawn, radar->textureFar), 0);
    EXPECT_EQ(radar->targetNear.size(), 2u);
}

}  // namespace
