// The tweened motion kit of the menus: MoveUIBase's entry and exit motions, the groups and pulses built on
// the tween service, and the press feedback of image buttons, all on a real engine stepped frame by frame.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Screen.h"
#include "platform/core/Time.h"
#include "platform/gui/Canvas.h"
#include "platform/gui/CanvasGroup.h"
#include "platform/gui/GuiModule.h"
#include "platform/gui/Image.h"
#include "platform/gui/RectTransform.h"
#include "platform/gui/Text.h"
#include "platform/gui/UiLayer.h"
#include "platform/input/InputSource.h"
#include "platform/input/ScriptedInput.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderModule.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenModule.h"
#include "support/EngineRig.h"
#include "ui/ButtonAnims.h"
#include "ui/ButtonClickEffect.h"
#include "ui/MoveUI.h"
#include "ui/MoveUIBase.h"
#include "ui/PingPong.h"
#include "ui/RandomButtonsTween.h"
#include "ui/ScaleMe.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;
// Slack for positions, scales and opacities that a tween has interpolated in floating point; a
// value that a component assigns outright is compared with EXPECT_EQ instead.
constexpr float kNear = 1e-3f;

const char* const kButtonNames[] = {"b0", "b1", "b2"};

int FramesOf(float seconds) {
    return static_cast<int>(std::lround(seconds * 60.0f));
}

// Fixture that steps the engine by whole frames, so timings in the tests are exact frame counts.
// By default the rig gets the tween module alone; a derived fixture passes a larger set when it
// needs input, rendering or the GUI.
class UiMotion : public ::testing::Test, public test::EngineRig {
protected:
    explicit UiMotion(test::RigModules modules = {.tween = true}) : EngineRig(modules) {}
    // The error log is shared across tests, so it is emptied first; an entry left by an earlier
    // test would otherwise fail this one in TearDown.
    void SetUp() override { sk::log::ClearErrors(); }
    // Every test therefore also checks that nothing was logged as an error. The streamed message
    // is evaluated only when the expectation fails, so front() is not reached on an empty list.
    void TearDown() override { EXPECT_TRUE(sk::log::Errors().empty()) << sk::log::Errors().front(); }

    void Seconds(float s) { Frames(FramesOf(s)); }

    // An object at `position` with a component set up by `setup` before its creation hooks run.
    template <class C>
    C* Make(const char* name, glm::vec3 position, const std::function<void(C&)>& setup = {},
            sk::GameObject* parent = nullptr) {
        // The creation hooks wait for this scope to close, which happens as Make returns. By then
        // the position and the fields are set, so a MoveUIBase can take its position as home, and
        // the caller receives a component that has already moved to its waiting place.
        sk::Engine::BuildScope build;
        sk::GameObject* o = sk::GameObject::Create(name, parent ? &parent->GetTransform() : nullptr);
        o->GetTransform().SetPosition(position);
        C* c = o->AddComponent<C>();
        if (setup) setup(*c);
        return c;
    }

    static glm::vec3 Pos(const sk::Component* c) { return c->GetGameObject()->GetTransform().Position(); }
    static glm::vec3 Scale(const sk::GameObject* o) { return o->GetTransform().LocalScale(); }
};

// ---- MoveUIBase slides --------------------------------------------------------------------------------

struct SlideCase {
    const char* name;
    bool xDir, left, up;
    // Distance of the waiting place from home; 0 is treated as 1.
    int addValue;
    // Slide length in seconds; 0 is treated as 1.
    float time;
    float waitOffset;     // where it waits when created, from home
    float reverseOffset;  // where Reverse sends it, from home
};
// The sign of both offsets follows the direction flags: left and down are negative, right and up
// positive. The waiting offset scales with addValue while the exit is one unit to the same side,
// so the row with 50 to the left waits at -50 but leaves to -1.
const SlideCase kSlides[] = {
    {"zeros become one unit in one second", true, false, false, 0, 0.0f, +1, +1},
    {"right of home by one", true, false, false, 1, 0.5f, +1, +1},
    {"fifty left, back only one", true, true, false, 50, 0.5f, -50, -1},
    {"below home", false, false, false, 1, 0.5f, -1, -1},
    {"two above, back only one", false, false, true, 2, 1.0f, +2, +1},
};

TEST_F(UiMotion, SlidesWaitAwayFromHomeComeHomeAndReverseOneUnitOut) {
    const glm::vec3 home(3, -2, 7);
    for (const SlideCase& c : kSlides) {
        SCOPED_TRACE(c.name);
        MoveUIBase* m = Make<MoveUIBase>(c.name, home, [&](MoveUIBase& s) {
            s.xDir = c.xDir;
            s.yDir = !c.xDir;
            s.left = c.left;
            s.up = c.up;
            s.addValue = c.addValue;
            s.time = c.time;
        });
        // Index into the vector: 0 for x, 1 for y. Only this coordinate may differ from home.
        const int axis = c.xDir ? 0 : 1;
        const float duration = c.time == 0.0f ? 1.0f : c.time;
        // The default is written back into the field, so a time of 0 reads as 1 after creation.
        EXPECT_EQ(m->time, duration);
        // On a single-axis slide _val holds the home coordinate of that axis, which is where the
        // entry motion ends.
        EXPECT_EQ(m->_val, home[axis]);
        glm::vec3 waiting = home;
        waiting[axis] += c.waitOffset;
        EXPECT_EQ(Pos(m), waiting);

        m->CallStart();
        // With easeInQuad, half the time gives 0.5 * 0.5 = 0.25 of the way, so three quarters of
        // the offset remain. For the row that waits 50 to the left of x = 3 that is 3 - 37.5 =
        // -34.5.
        Frames(FramesOf(duration) / 2);
        // A new component's curve is number 0, easeInQuad: a quarter of the way at half time.
        EXPECT_NEAR(Pos(m)[axis], home[axis] + 0.75f * c.waitOffset, kNear);
        // Steps the rest as a difference, so the two halves add up to the whole duration even if
        // the frame count is odd.
        Frames(FramesOf(duration) - FramesOf(duration) / 2);
        EXPECT_NEAR(Pos(m)[axis], home[axis], kNear);
        EXPECT_FALSE(sk::Tween::IsRunning(m->GetGameObject()));

        // Starts from home, once the entry tween has ended. The exit is shorter than the entry for
        // large offsets: the 50-unit row ends at x = 2, not at -47.
        m->Reverse();
        Seconds(duration);
        glm::vec3 out = home;
        out[axis] += c.reverseOffset;
        EXPECT_NEAR(glm::distance(Pos(m), out), 0.0f, kNear);
    }
}

TEST_F(UiMotion, BothAxesAimTheHorizontalSlideAtTheVerticalHome) {
    MoveUIBase* m = Make<MoveUIBase>("both", {4, 9, 0}, [](MoveUIBase& s) {
        s.xDir = s.yDir = true;
        s.time = 0.5f;
    });
    // Each axis gets its own offset: x moves from 4 to 5 (right) and y from 9 to 8 (down).
    EXPECT_EQ(Pos(m), glm::vec3(5, 8, 0));
    m->CallStart();
    Seconds(0.5f);
    // There is one _val for both axes and it holds the vertical home, 9. The horizontal slide ends
    // there too, so the object finishes at x = 9 and not at its own home of 4.
    EXPECT_NEAR(glm::distance(Pos(m), glm::vec3(9, 9, 0)), 0.0f, kNear);
}

TEST_F(UiMotion, DirectPlayComesHomeWithoutACall) {
    MoveUIBase* m = Make<MoveUIBase>("direct", {2, 0, 0}, [](MoveUIBase& s) {
        s.xDir = s.left = s.directPlay = true;
        s.delay = 0.25f;
    });
    // No CallStart here: directPlay starts the motion by itself. Through the 0.25 s delay the
    // object stays one unit left of home, at x = 1.
    Seconds(0.25f);
    EXPECT_NEAR(Pos(m).x, 1.0f, kNear) << "waits its delay";
    Seconds(1.0f);
    EXPECT_NEAR(Pos(m).x, 2.0f, kNear);
}

TEST_F(UiMotion, CallWithReverseLeavesOneSecondAfterTheSlideTime) {
    MoveUIBase* m = Make<MoveUIBase>("toast", {0, 0, 0}, [](MoveUIBase& s) {
        s.xDir = s.left = true;
        s.addValue = 3;
        s.time = 0.5f;
        s.effectType = sk::Ease::linear;
    });
    // Schedules both motions at once: the entry takes 0.5 s, and Reverse is invoked one second
    // after that, at 1.5 s.
    m->CallWithReverse();
    Seconds(0.5f);
    EXPECT_NEAR(Pos(m).x, 0.0f, kNear);
    // 90 - 30 - 1 = 59 frames, which stops on frame 89, the last one on which Reverse must still
    // be pending. The single frame after it pins the call to frame 90.
    Frames(FramesOf(1.5f) - FramesOf(0.5f) - 1);
    EXPECT_TRUE(m->IsInvoking("Reverse"));
    Frames(1);
    EXPECT_FALSE(m->IsInvoking("Reverse")) << "called 1.5 s after the request";
    // The frame that calls Reverse only starts the exit, so the object is still at home.
    EXPECT_NEAR(Pos(m).x, 0.0f, kNear);
    Seconds(0.25f);
    EXPECT_NEAR(Pos(m).x, -0.5f, 0.02f) << "half-way to home - 1";
    Seconds(0.25f);
    EXPECT_NEAR(Pos(m).x, -1.0f, kNear);
}

TEST_F(UiMotion, AtTimeScaleZeroOnlyTheHorizontalSlideAndThePulseMove) {
    PingPong* pulse = Make<PingPong>("pulse", {0, 0, 0});
    Seconds(1.0f);  // the pulse starts on a game-time delay, so before the freeze
    ASSERT_TRUE(sk::Tween::IsRunning(pulse->GetGameObject()));
    // Builds a setup function for one axis. Both objects ask to ignore the time scale, so any
    // difference between them comes from the axis alone.
    auto setup = [](bool horizontal) {
        return [horizontal](MoveUIBase& s) {
            s.xDir = horizontal;
            s.yDir = !horizontal;
            s.ignoreTimeScale = true;
            s.time = 0.5f;
        };
    };
    MoveUIBase* across = Make<MoveUIBase>("across", {10, 0, 0}, setup(true));
    MoveUIBase* down = Make<MoveUIBase>("down", {0, 10, 0}, setup(false));

    // Frozen before either slide starts, so whatever moves from here on runs on unscaled time.
    sk::Time::SetTimeScale(0.0f);
    across->CallStart();
    down->CallStart();
    // Starting values outside the range of the pulse, so the first sample replaces both. The loop
    // covers 36 frames, a full swing out and back at 0.3 s each, and must therefore meet both
    // ends.
    float lowest = 10.0f, highest = 0.0f;
    for (int i = 0; i < FramesOf(0.6f); ++i) {
        Frames(1);
        lowest = std::min(lowest, Scale(pulse->GetGameObject()).x);
        highest = std::max(highest, Scale(pulse->GetGameObject()).x);
    }
    EXPECT_NEAR(Pos(across).x, 10.0f, kNear);
    EXPECT_EQ(Pos(down).y, 9.0f) << "the vertical slide follows the time scale";
    EXPECT_NEAR(highest, 1.1f, 0.01f);
    EXPECT_NEAR(lowest, 1.0f, 0.01f);

    // The vertical slide was held at its start rather than dropped: once time runs again it needs
    // its full 0.5 s to get home.
    sk::Time::SetTimeScale(1.0f);
    Seconds(0.5f);
    EXPECT_NEAR(Pos(down).y, 10.0f, kNear);
}

// ---- MoveUIBase pop-ins, pulses, points and fades -------------------------------------------------------

TEST_F(UiMotion, PopInStartsAtValOrAtMinusATenthAndGrowsHome) {
    struct Case {
        float val, startScale;
    };
    // A _val of 0 counts as unset and gives a start scale of -0.1, so the object begins slightly
    // mirrored; any other value, such as 0.5, is used as it is. Depth stays at 1 in both cases.
    for (const Case& c : {Case{0.0f, -0.1f}, Case{0.5f, 0.5f}}) {
        SCOPED_TRACE(c.val);
        MoveUIBase* m = Make<MoveUIBase>("pop", {0, 0, 0}, [&](MoveUIBase& s) {
            s.popup = true;
            s._val = c.val;
            s.delay = 0.5f;
        });
        sk::GameObject* o = m->GetGameObject();
        m->CallStart();
        EXPECT_EQ(Scale(o), glm::vec3(c.startScale, c.startScale, 1)) << "set at once, before the delay";
        Seconds(0.5f);
        EXPECT_EQ(Scale(o), glm::vec3(c.startScale, c.startScale, 1));
        // The duration is left at its default here, and the growth takes one second once the delay
        // has passed.
        Seconds(1.0f);
        EXPECT_NEAR(glm::distance(Scale(o), glm::vec3(1)), 0.0f, kNear);
        EXPECT_EQ(Pos(m), glm::vec3(0)) << "a pop-in does not slide";
    }
}

TEST_F(UiMotion, PulseShrinksByTwoHundredthsAndSwingsWithoutEnd) {
    MoveUIBase* m = Make<MoveUIBase>("pulse", {0, 0, 0}, [](MoveUIBase& s) {
        s.scale = true;
        s.time = 0.5f;
        s.loopType = sk::LoopType::pingPong;
    });
    m->CallStart();
    // In this mode _val is the change in scale and not a coordinate: 1 - 0.02 gives the 0.98
    // expected at the far end of a swing.
    EXPECT_EQ(m->_val, -0.02f);
    Seconds(0.5f);
    EXPECT_NEAR(Scale(m->GetGameObject()).x, 0.98f, kNear);
    Seconds(0.5f);
    EXPECT_NEAR(Scale(m->GetGameObject()).y, 1.0f, kNear);
    // Ten more swings of 0.5 s; a loop with a finite count of one or two would have ended by now.
    Seconds(5.0f);
    EXPECT_TRUE(sk::Tween::IsRunning(m->GetGameObject()));
}

TEST_F(UiMotion, MoveToPosGoesToThePointAndHasNoExit) {
    MoveUIBase* m = Make<MoveUIBase>("point", {0, 0, 0}, [](MoveUIBase& s) {
        s.moveToPos = true;
        s._pos = {1, 2, 3};
    });
    m->CallStart();
    Seconds(1.0f);
    EXPECT_NEAR(glm::distance(Pos(m), glm::vec3(1, 2, 3)), 0.0f, kNear);
    // A move to a point has no way back, so Reverse must start no tween at all.
    m->Reverse();
    EXPECT_FALSE(sk::Tween::IsRunning(m->GetGameObject()));
}

TEST_F(UiMotion, FadesTintAnImageOrHideATextAndNeverSlide) {
    struct Case {
        bool image;
        // Opacity at five moments: after creation, right after CallStart, at the end of the fade
        // in, right after Reverse, and at the end of the fade out.
        float created, afterStart, startEnd, afterReverse, reverseEnd;
    };
    // An image fades in from _val to half opacity and out in 0.5 s; a text fades in fully and flashes out
    // in 0.1 s. The text also has a horizontal slide set, which a fading element never plays.
    for (const Case& c :
         {Case{true, 0.2f, 0.2f, 0.5f, 0.5f, 0.0f}, Case{false, 0.0f, 0.0f, 1.0f, 1.0f, 0.0f}}) {
        SCOPED_TRACE(c.image ? "image" : "text");
        sk::GameObject* o = nullptr;
        sk::ui::Graphic* g = nullptr;
        MoveUIBase* m = nullptr;
        {
            // The graphic and the fade settings must be in place before the hooks run, because
            // creation already changes the colour and opacity.
            sk::Engine::BuildScope build;
            o = sk::ui::CreateObject(c.image ? "picture" : "label");
            if (c.image)
                g = o->AddComponent<sk::ui::Image>();
            else
                g = o->AddComponent<sk::ui::Text>();
            m = o->AddComponent<MoveUIBase>();
            m->alphaFade = true;
            m->xDir = !c.image;
            m->time = 0.5f;
            // Used as the starting opacity by the image only; the text starts from 0 whatever this
            // holds.
            m->_val = 0.2f;
        }
        // Creation halves the red, green and blue of an image and leaves those of a text alone.
        // The fades afterwards touch only the alpha.
        const float tint = c.image ? 0.5f : 1.0f;
        // The text has xDir set, so creation still shifts it one unit to the right. It then stays
        // there, because the fade takes the place of the slide that would bring it home.
        const float waitX = c.image ? 0.0f : 1.0f;  // laid out at its anchor, x 0
        EXPECT_EQ(glm::vec3(g->color), glm::vec3(tint));
        EXPECT_EQ(g->color.a, c.created);
        EXPECT_EQ(Pos(m).x, waitX);

        m->CallStart();
        EXPECT_NEAR(g->color.a, c.afterStart, kNear);
        Seconds(0.5f);
        EXPECT_NEAR(g->color.a, c.startEnd, kNear);
        EXPECT_EQ(Pos(m).x, waitX) << "a fading element does not slide in";

        m->Reverse();
        EXPECT_NEAR(g->color.a, c.afterReverse, kNear);
        Seconds(c.image ? 0.5f : 0.1f);
        EXPECT_NEAR(g->color.a, c.reverseEnd, kNear);
        EXPECT_EQ(glm::vec3(g->color), glm::vec3(tint));
    }
}

// ---- ButtonAnims ----------------------------------------------------------------------------------------

TEST_F(UiMotion, ButtonAnimsPlaysEveryChildInOneFrame) {
    sk::GameObject* group = nullptr;
    ButtonAnims* anims = nullptr;
    std::vector<MoveUIBase*> items;
    {
        // One scope around the group and its children, so the whole hierarchy and the fields of
        // each child are complete before any hook runs.
        sk::Engine::BuildScope build;
        group = sk::GameObject::Create("group");
        anims = group->AddComponent<ButtonAnims>();
        for (int i = 0; i < 3; ++i) {
            sk::GameObject* child = sk::GameObject::Create(kButtonNames[i], &group->GetTransform());
            child->GetTransform().SetPosition({0, static_cast<float>(i), 0});
            MoveUIBase* m = child->AddComponent<MoveUIBase>();
            m->xDir = m->left = true;
            m->addValue = 2;
            items.push_back(m);
        }
    }
    // The group has gathered its children by the end of its first frame, in hierarchy order.
    Frames(1);
    ASSERT_EQ(anims->_buttons.size(), 3u);
    for (size_t i = 0; i < 3; ++i) EXPECT_EQ(anims->_buttons[i].Get(), items[i]);
    // Found once: a child added later is not part of the group.
    sk::GameObject::Create("late", &group->GetTransform())->AddComponent<MoveUIBase>();
    Frames(1);
    EXPECT_EQ(anims->_buttons.size(), 3u);

    anims->CallAllAnims();
    // Samples every ten frames through the one-second slide. Only x is compared, since the
    // children sit at different heights; any stagger between them would show as a different x.
    for (int f = 0; f < 60; f += 10) {
        for (MoveUIBase* m : items) EXPECT_EQ(Pos(m).x, Pos(items[0]).x) << "frame " << f;
        Frames(10);
    }
    for (MoveUIBase* m : items) EXPECT_NEAR(Pos(m).x, 0.0f, kNear);
    anims->ReverseAll();
    Seconds(1.0f);
    // The children waited at -2 but leave to -1, the same one-unit exit as for a single
    // MoveUIBase.
    for (MoveUIBase* m : items) EXPECT_NEAR(Pos(m).x, -1.0f, kNear);
}

TEST_F(UiMotion, ButtonAnimsShowsTheBackdropWhileEnabled) {
    for (bool blackScreen : {true, false}) {
        SCOPED_TRACE(blackScreen);
        sk::GameObject* group = nullptr;
        sk::MeshRenderer* backdrop = nullptr;
        {
            sk::Engine::BuildScope build;
            sk::GameObject* black = sk::GameObject::Create("black");
            backdrop = black->AddComponent<sk::MeshRenderer>();
            // Switched off first, so that a visible backdrop can only be the work of the group.
            backdrop->SetEnabled(false);
            group = sk::GameObject::Create("group");
            auto* anims = group->AddComponent<ButtonAnims>();
            anims->blackScreen = blackScreen;
            anims->_blackTexture = black;
        }
        Frames(1);
        EXPECT_EQ(backdrop->Enabled(), blackScreen);
        group->SetActive(false);
        EXPECT_FALSE(backdrop->Enabled());
        group->SetActive(true);
        EXPECT_EQ(backdrop->Enabled(), blackScreen);
        // Turned on by hand to tell the two settings apart: with blackScreen set, disabling the
        // group switches the backdrop off again; without it, the backdrop must remain on.
        backdrop->SetEnabled(true);
        group->SetActive(false);
        EXPECT_EQ(backdrop->Enabled(), !blackScreen) << "a group without a backdrop leaves it alone";
    }
}

// ---- MoveUI ---------------------------------------------------------------------------------------------

TEST_F(UiMotion, MoveUISlidesFromFarLeftAndShowsAfterAFifthOfASecond) {
    for (bool ownGroup : {false, true}) {
        SCOPED_TRACE(ownGroup ? "scene gave a group" : "no group");
        sk::GameObject* o = nullptr;
        MoveUI* move = nullptr;
        sk::ui::CanvasGroup* given = nullptr;
        {
            sk::Engine::BuildScope build;
            o = sk::GameObject::Create("cut");
            o->GetTransform().SetPosition({20, 5, 0});
            if (ownGroup) given = o->AddComponent<sk::ui::CanvasGroup>();
            move = o->AddComponent<MoveUI>();
        }
        // A missing CanvasGroup is added and an existing one is reused, so either way there is
        // exactly one and cGroup points to it.
        ASSERT_EQ(o->GetComponents<sk::ui::CanvasGroup>().size(), 1u);
        ASSERT_TRUE(move->cGroup);
        if (ownGroup) {
            EXPECT_EQ(move->cGroup.Get(), given);
        }
        EXPECT_EQ(move->movableObj.Get(), o);
        // Only x is moved to the far left; y and z keep their placed values.
        EXPECT_EQ(o->GetTransform().Position(), glm::vec3(-1000, 5, 0));
        EXPECT_EQ(move->cGroup->alpha, 0.0f);

        // 0.2 s is 12 frames. After 11 the object must still be invisible, and the next frame
        // shows it in one step, with no fade between.
        Frames(FramesOf(0.2f) - 1);
        EXPECT_EQ(move->cGroup->alpha, 0.0f);
        Frames(1);
        EXPECT_EQ(move->cGroup->alpha, 1.0f);
        // Three more frames reach 0.25 s, half of the slide: -1000 + 0.5 * 1020 = -490. The
        // opacity delay and the slide thus run side by side, not one after the other.
        Frames(FramesOf(0.25f) - FramesOf(0.2f));
        EXPECT_NEAR(o->GetTransform().Position().x, -490.0f, 0.01f) << "linear";
        Seconds(0.25f);
        EXPECT_NEAR(o->GetTransform().Position().x, 20.0f, kNear);

        o->SetActive(false);
        o->SetActive(true);
        EXPECT_EQ(move->cGroup->alpha, 0.0f) << "every enabling replays it";
        EXPECT_EQ(o->GetTransform().Position().x, -1000.0f);
        sk::Destroy(o);
        Frames(1);
    }
}

// ---- ButtonClickEffect ----------------------------------------------------------------------------------

class ClickEffect : public UiMotion {
protected:
    // Presses travel the whole route from scripted input through the GUI's hit test to the button,
    // so the input, render and GUI modules are needed besides the tweens.
    ClickEffect() : UiMotion({.input = true, .tween = true, .render = true, .gui = true}) {}
    void SetUp() override {
        UiMotion::SetUp();
        sk::Engine::BuildScope build;
        sk::GameObject* canvas = sk::ui::CreateObject("canvas");
        canvas->AddComponent<sk::ui::Canvas>();
        button = sk::ui::CreateObject("button", &canvas->GetTransform());
        auto* r = button->GetComponent<sk::ui::RectTransform>();
        r->SetAnchors({0, 0}, {0, 0});
        // The pointer position used in Heights is aimed at this point; move one and the other has
        // to follow.
        r->SetAnchoredPosition({200, 200});
        r->SetSizeDelta({100, 100});
        image = button->AddComponent<sk::ui::Image>();
        effect = button->AddComponent<ButtonClickEffect>();
    }
    // The height of the button over `frames` frames, with presses at the given frames.
    std::vector<float> Heights(int frames, const std::vector<int>& pressAt) {
        std::vector<float> heights;
        for (int f = 0; f < frames; ++f) {
            const bool press = std::find(pressAt.begin(), pressAt.end(), f) != pressAt.end();
            // Pressed before the frame and released after the height is recorded, so each press is
            // held for exactly one engine frame and entry f shows the button at the end of frame
            // f.
            if (press) input->PointerDown({200, 200});
            Frames(1);
            heights.push_back(button->GetTransform().LocalScale().y);
            if (press) input->PointerUp();
        }
        return heights;
    }

    sk::GameObject* button = nullptr;
    sk::ui::Image* image = nullptr;
    ButtonClickEffect* effect = nullptr;
};

TEST_F(ClickEffect, APressPunchesTheHeightAndASecondPressDuringItDoesNothing) {
    Frames(1);
    ASSERT_EQ(effect->_img.Get(), image);
    // Twenty frames are enough for a whole punch to play and settle, so this recording is the
    // reference for the comparisons below.
    const std::vector<float> single = Heights(20, {0});
    EXPECT_GT(*std::max_element(single.begin(), single.end()), 1.2f) << "half the size as amplitude";
    EXPECT_EQ(single.back(), 1.0f) << "settles where it began";
    EXPECT_EQ(button->GetTransform().LocalScale().x, 1.0f);

    // The press on frame 4 falls inside the punch. Exact equality with the reference shows that it
    // neither restarts nor adds to the running one.
    EXPECT_EQ(Heights(20, {0, 4}), single);
    // Frame 20 is the first after the reference ends, so a second punch there must repeat the same
    // heights: the expected curve is the reference twice over.
    std::vector<float> twice = single;
    twice.insert(twice.end(), single.begin(), single.end());
    EXPECT_EQ(Heights(40, {0, 20}), twice) << "a press after the punch punches again";
}

TEST_F(ClickEffect, NoPunchWhileAnotherRunGoesOnOrWhenTheImageTakesNoHits) {
    Frames(1);
    struct Case {
        const char* name;
        std::function<void()> setup;
        bool punches;
    };
    const Case cases[] = {
        {"idle", [] {}, true},
        {"a fill running", [&] { effect->StartRoutine(effect->FillEffect(0, 1, 0.5f, 0, sk::Ease::linear)); },
         false},
        {"not a raycast target", [&] { image->raycastTarget = false; }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.setup();
        // Read after the setup, because the fill case starts a tween run of its own that must not
        // be counted as a punch.
        const size_t before = tweens->RunCount();
        // Calls the handlers directly, past the GUI's hit test, so the refusal has to come from
        // the effect itself.
        effect->OnPointerDown({});
        effect->OnPointerUp({});
        EXPECT_EQ(tweens->RunCount(), before + (c.punches ? 1 : 0));
        // Long enough for the fill or the punch to finish, so the next case starts with nothing
        // running.
        Seconds(0.5f);
        EXPECT_EQ(button->GetTransform().LocalScale(), glm::vec3(1));
        image->raycastTarget = true;
    }
}

TEST_F(ClickEffect, FillEffectDrivesTheFillAmountThroughChangeVal) {
    Frames(1);
    // Half-way through the 0.5 s the linear fill is at 0.2 + 0.5 * 0.8 = 0.6. Had the 3 s delay
    // been applied, it would still be at 0.2.
    effect->StartRoutine(effect->FillEffect(0.2f, 1.0f, 0.5f, 3.0f, sk::Ease::linear));
    Seconds(0.25f);
    EXPECT_NEAR(image->fillAmount, 0.6f, 0.02f) << "the delay argument is not used";
    Seconds(0.25f);
    EXPECT_EQ(image->fillAmount, 1.0f);
    // Calls the method by its name and must have the same effect on the image as a step of the
    // fill.
    EXPECT_TRUE(effect->CallMethod("changeVal", 0.25f));
    EXPECT_EQ(image->fillAmount, 0.25f);
    // The routine has to end along with its tween and not stay behind waiting.
    EXPECT_EQ(engine->RunningRoutineCount(), 0u);
}

TEST_F(UiMotion, FillEffectWithoutAnImageDoesNothing) {
    ButtonClickEffect* effect = Make<ButtonClickEffect>("bare", {0, 0, 0});
    Frames(1);
    // With no image to drive, the routine ends without starting a tween run, and a press is
    // ignored in the same way.
    effect->StartRoutine(effect->FillEffect(0, 1, 0.5f, 0, sk::Ease::linear));
    EXPECT_EQ(tweens->RunCount(), 0u);
    effect->OnPointerDown({});
    EXPECT_EQ(tweens->RunCount(), 0u);
    // Gives the engine time to go on with anything left over; an error logged here would be caught
    // in TearDown.
    Frames(2);
}

// ---- ScaleMe, PingPong, RandomButtonsTween ------------------------------------------------------------

TEST_F(UiMotion, ScaleMePopsItsButtonsInOneAfterAnother) {
    sk::GameObject* panel = nullptr;
    std::vector<sk::GameObject*> buttons;
    {
        sk::Engine::BuildScope build;
        panel = sk::GameObject::Create("panel");
        for (int i = 0; i < 3; ++i)
            buttons.push_back(sk::GameObject::Create(kButtonNames[i], &panel->GetTransform()));
        auto* s = panel->AddComponent<ScaleMe>();
        for (sk::GameObject* b : buttons) s->buttons.push_back(b);
    }
    // Delays 0.2, 0.4 and 0.6 s: at each moment, how many have begun to grow.
    struct Moment {
        float at;
        int growing;
    };
    // Frames already stepped. The moments are absolute times while Frames takes a step, so each
    // pass advances by the difference: from 0.18 s (frame 11) to 0.23 s (frame 14) is 3 frames, on
    // either side of the first start at frame 12.
    int frame = 0;
    for (const Moment& m : {Moment{0.0f, 0}, Moment{0.18f, 0}, Moment{0.23f, 1}, Moment{0.38f, 1},
                            Moment{0.43f, 2}, Moment{0.58f, 2}, Moment{0.63f, 3}}) {
        Frames(FramesOf(m.at) - frame);
        frame = FramesOf(m.at);
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(Scale(buttons[static_cast<size_t>(i)]).x > 0.0f, i < m.growing) << i << " at " << m.at;
        EXPECT_EQ(Scale(buttons[0]).z, 1.0f);
    }
    // The last button starts at 0.6 s, so by 1.13 s all three have had time to finish.
    Seconds(0.5f);
    for (sk::GameObject* b : buttons) EXPECT_NEAR(glm::distance(Scale(b), glm::vec3(1)), 0.0f, kNear);

    // Disabled half-way through a replay: all three at full size, and they stay so.
    panel->SetActive(false);
    panel->SetActive(true);
    for (sk::GameObject* b : buttons) EXPECT_EQ(Scale(b), glm::vec3(0, 0, 1));
    // At 0.5 s the third button has not begun, since its delay is 0.6 s. Disabling must therefore
    // also bring a button still at zero to full size, not only those already growing.
    Seconds(0.5f);
    panel->SetActive(false);
    for (sk::GameObject* b : buttons) EXPECT_EQ(Scale(b), glm::vec3(1));
    // Longer than the delays that remained, so a start that outlived the disabling would show up
    // as a changed scale.
    Seconds(1.0f);
    for (sk::GameObject* b : buttons) EXPECT_EQ(Scale(b), glm::vec3(1));
}

TEST_F(UiMotion, PingPongStartsAfterItsDelayAndPulsesEvenWhilePaused) {
    PingPong* p = Make<PingPong>("beat", {0, 0, 0}, [](PingPong& s) {
        s.startAfter = 0.5f;
        s.X = 1.5f;
        s.Y = 2.0f;
    });
    sk::GameObject* o = p->GetGameObject();
    // The start delay is 30 frames: nothing runs after 29, and the tween exists after the next.
    Frames(FramesOf(0.5f) - 1);
    EXPECT_FALSE(sk::Tween::IsRunning(o));
    Frames(1);
    EXPECT_TRUE(sk::Tween::IsRunning(o));
    // Frozen only after the start, because the delay counts game time; the swings themselves
    // ignore the time scale.
    sk::Time::SetTimeScale(0.0f);
    Seconds(0.3f);
    EXPECT_NEAR(glm::distance(Scale(o), glm::vec3(1.5f, 2.0f, 1.0f)), 0.0f, kNear);
    Seconds(0.3f);
    EXPECT_NEAR(glm::distance(Scale(o), glm::vec3(1.0f)), 0.0f, kNear);
    // Half of a 0.3 s swing: 1 + 0.25 * 0.5 = 1.125.
    Seconds(0.15f);
    // easeInQuad: a quarter of the way at half of one swing.
    EXPECT_NEAR(Scale(o).x, 1.125f, kNear);
    sk::Time::SetTimeScale(1.0f);
}

TEST_F(UiMotion, PingPongReEnabledMidPulseStartsOnePulseAfresh) {
    PingPong* p = Make<PingPong>("beat", {0, 0, 0}, [](PingPong& s) { s.startAfter = 0.5f; });
    sk::GameObject* o = p->GetGameObject();
    // 0.2 s into the pulse, since the first 0.5 s were its delay.
    Seconds(0.7f);
    ASSERT_TRUE(sk::Tween::IsRunning(o));
    o->SetActive(false);
    o->SetActive(true);
    EXPECT_FALSE(sk::Tween::IsRunning(o)) << "the paused pulse ended with the disabling";
    // Still inside the new 0.5 s delay. The step after it reaches 0.6 s in total, by which time
    // the new pulse must have begun.
    Seconds(0.4f);
    EXPECT_FALSE(sk::Tween::IsRunning(o)) << "the new pulse waits its own start delay";
    Seconds(0.2f);
    EXPECT_TRUE(sk::Tween::IsRunning(o));
}

TEST_F(UiMotion, RandomButtonsTweenPulsesThePickedButtonUntilDisabled) {
    for (int count : {1, 3}) {
        SCOPED_TRACE(count);
        sk::GameObject* panel = nullptr;
        RandomButtonsTween* r = nullptr;
        std::vector<sk::GameObject*> buttons;
        {
            sk::Engine::BuildScope build;
            panel = sk::GameObject::Create("panel");
            // Created without a parent, so disabling the panel does not disable the buttons; their
            // tween stops and their scale resets only if the component sees to it.
            for (int i = 0; i < count; ++i) buttons.push_back(sk::GameObject::Create(kButtonNames[i]));
            r = panel->AddComponent<RandomButtonsTween>();
            // Outside the range for either count, so the checks below can pass only if the
            // component has replaced it with an index of its own. With a single button that index
            // can only be 0.
            r->randomNum = 7;
            for (sk::GameObject* b : buttons) r->buttons.push_back(b);
        }
        ASSERT_GE(r->randomNum, 0);
        ASSERT_LT(r->randomNum, count);
        if (count == 1) {
            EXPECT_EQ(r->randomNum, 0);
        }
        // The pick may be any of the buttons, so the test reads the index back instead of
        // expecting a certain one.
        sk::GameObject* picked = buttons[static_cast<size_t>(r->randomNum)];
        Seconds(0.35f);
        EXPECT_NEAR(Scale(picked).x, 1.1f, kNear);
        Seconds(0.35f);
        EXPECT_NEAR(Scale(picked).y, 1.0f, kNear);
        // Stops in the middle of a swing, where the scale is not 1, so the check after disabling
        // proves that the size is put back.
        Seconds(0.2f);
        for (sk::GameObject* b : buttons) EXPECT_EQ(sk::Tween::IsRunning(b), b == picked);

        panel->SetActive(false);
        for (sk::GameObject* b : buttons) {
            EXPECT_FALSE(sk::Tween::IsRunning(b));
            EXPECT_EQ(Scale(b), glm::vec3(1));
        }
        // A tween that was still alive would have changed the scale by now.
        Seconds(0.2f);
        EXPECT_EQ(Scale(picked), glm::vec3(1));
        sk::Destroy(panel);
        // The buttons are not children of the panel and have to be destroyed on their own before
        // the next count reuses their names.
        for (sk::GameObject* b : buttons) sk::Destroy(b);
        Frames(1);
    }
}

}  // namespace
