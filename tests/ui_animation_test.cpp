// The flip-book animation: frame timing, loops, the fresh readable copy behind every UI-image frame, the
// sprite mode, and the set-ups that have nothing to play.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/gui/Image.h"
#include "platform/gui/Sprite.h"
#include "platform/gui/UiLayer.h"
#include "platform/render/Texture.h"
#include "ui/UIAnimation.h"

namespace {

// The delay used in several tests, 0.1 s, is 6 of these steps.
constexpr float kFrame = 1.0f / 60.0f;

class FlipBook : public ::testing::Test {
protected:
    void SetUp() override {
        sk::log::ClearErrors();
        // Three frames of their own textures, told apart by colour; 3 x 2 pixels so a swapped width and
        // height would show.
        const glm::u8vec4 colours[] = {{255, 0, 0, 255}, {0, 255, 0, 255}, {0, 0, 255, 128}};
        for (const glm::u8vec4& c : colours) {
            auto texture = sk::Texture::Create(3, 2, c);
            texture->SetPixel(2, 1, glm::vec4(1.0f));  // one odd pixel, so a copy must keep positions
            // The sprite covers only a part of its texture, two of three columns, so copying just
            // that part would give a different size.
            frames.push_back(sk::ui::Sprite::Create(texture, sk::Rect(1, 0, 2, 2)));
        }
    }
    // A test that expects errors has to clear them itself before it gets here.
    void TearDown() override { EXPECT_TRUE(sk::log::Errors().empty()) << sk::log::Errors().front(); }

    // An animated UI image; `setup` sets the fields before the first frame.
    template <class Setup>
    UIAnimation* Make(Setup setup) {
        sk::Engine::BuildScope build;
        sk::GameObject* o = sk::ui::CreateObject("anim");
        o->AddComponent<sk::ui::Image>()->sprite = original;
        UIAnimation* a = o->AddComponent<UIAnimation>();
        // Set before `setup` runs, so a test can still replace or clear the pictures.
        a->_loading = frames;
        setup(*a);
        return a;
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine.RunFrame(kFrame);
    }
    static sk::ui::Image* ImageOf(const sk::GameObject* o) { return o->GetComponent<sk::ui::Image>(); }
    // Which frame `image` shows (-1: none of them).
    int Shown(const sk::ui::Image* image) const {
        // An image without a sprite or texture counts as showing none of the frames.
        if (!image->sprite || !image->sprite->texture) return -1;
        // Compares pixels rather than pointers, because a UI image is given copies. The three
        // colours differ, so at most one frame matches.
        for (size_t i = 0; i < frames.size(); ++i)
            if (image->sprite->texture->Pixels().rgba == frames[i]->texture->Pixels().rgba)
                return static_cast<int>(i);
        return -1;
    }

    sk::Engine engine;
    std::vector<std::shared_ptr<sk::ui::Sprite>> frames;
    // At 4 x 4 its pixel data matches none of the 3 x 2 frames, so Shown gives -1 for it.
    std::shared_ptr<sk::ui::Sprite> original = sk::ui::Sprite::Create(sk::Texture::Create(4, 4));
};

TEST_F(FlipBook, FramesFollowEachOtherAtTheDelayOnceOrInALoop) {
    struct Moment {
        int frame;  // 60ths of a second after the pass began
        int once, looping;
    };
    // Frames 0, 1, 2 at 0, 0.1 and 0.2 s; at 0.3 s the pass ends (the last stays) or starts again.
    const Moment moments[] = {{0, 0, 0},  {5, 0, 0},  {6, 1, 1},  {11, 1, 1}, {12, 2, 2},
                              {17, 2, 2}, {18, 2, 0}, {24, 2, 1}, {30, 2, 2}, {36, 2, 0}};
    for (bool loop : {false, true}) {
        SCOPED_TRACE(loop ? "loop" : "once");
        UIAnimation* a = Make([&](UIAnimation& s) {
            // The delay keeps its default, which the table puts at 6 frames for each picture.
            s.fromStart = true;
            s.loop = loop;
        });
        sk::ui::Image* image = ImageOf(a->GetGameObject());
        EXPECT_EQ(image->sprite, original) << "nothing plays before the first frame";
        Frames(1);  // the pass begins before this frame's updates
        int at = 0;
        for (const Moment& m : moments) {
            // The table holds times since the pass began, so only the difference is run: 5 frames
            // from 6 to 11, and none for the first row.
            Frames(m.frame - at);
            at = m.frame;
            EXPECT_EQ(Shown(image), loop ? m.looping : m.once) << "at frame " << m.frame;
        }
        // A single pass has ended its routine after 0.3 s, while the looping one is still going.
        EXPECT_EQ(engine.RunningRoutineCount(), loop ? 1u : 0u);
        // Removes the looping routine with its object, so it cannot add to later counts.
        sk::Destroy(a->GetGameObject());
        Frames(1);
    }
}

TEST_F(FlipBook, EveryUiImageFrameIsAFreshReadableCopyOfTheWholeTexture) {
    UIAnimation* a = Make([](UIAnimation& s) {
        s.fromStart = true;
        s.loop = true;
        s.delay = 0.05f;
    });
    sk::ui::Image* image = ImageOf(a->GetGameObject());
    std::vector<std::shared_ptr<sk::Texture>> seen;
    for (int i = 0; i < 6; ++i) {  // two passes
        // One frame starts the pass. After that, the 0.05 s delay makes a change every 3 frames,
        // and the indices run 0, 1, 2, 0, 1, 2.
        Frames(i == 0 ? 1 : 3);
        // Stops here on a mismatch, since the sprite is dereferenced below and could be null.
        ASSERT_EQ(Shown(image), i % 3);
        const std::shared_ptr<sk::ui::Sprite>& shown = image->sprite;
        const std::shared_ptr<sk::Texture>& source = frames[static_cast<size_t>(i % 3)]->texture;
        EXPECT_NE(shown, frames[static_cast<size_t>(i % 3)]);
        EXPECT_NE(shown->texture, source);
        EXPECT_EQ(shown->texture->Width(), 3);
        EXPECT_EQ(shown->texture->Height(), 2);
        // The odd pixel sits in a corner, so a copy that mirrored or shifted the picture would
        // lose it here.
        EXPECT_EQ(shown->texture->GetPixel(2, 1), glm::vec4(1.0f));
        EXPECT_EQ(shown->rect, sk::Rect(0, 0, 3, 2)) << "the whole copy, not the picture's own part";
        EXPECT_EQ(shown->pivot, glm::vec2(0.0f));
        for (const auto& earlier : seen) EXPECT_NE(shown->texture, earlier) << "never reused";
        // Holding on to earlier textures keeps them alive. A freed one could have its address used
        // again, and the pointer comparison above would then fail for a new texture.
        seen.push_back(shown->texture);
    }
}

TEST_F(FlipBook, SpriteModeHandsThePicturesOverUnchanged) {
    sk::ui::Image* spriteTarget = nullptr;
    {
        sk::Engine::BuildScope build;
        spriteTarget = sk::ui::CreateObject("sprite")->AddComponent<sk::ui::Image>();
    }
    UIAnimation* a = Make([&](UIAnimation& s) {
        // Sprite mode writes to its own target field, so both are set together.
        s.fromStart = s.sprites = true;
        s._spriteTarget = spriteTarget;
    });
    Frames(1);
    for (size_t i = 0; i < frames.size(); ++i) {
        // The very same sprite object is expected, unlike the copies made for a UI image.
        EXPECT_EQ(spriteTarget->sprite, frames[i]);
        Frames(6);
    }
    EXPECT_EQ(spriteTarget->sprite, frames.back());
    EXPECT_EQ(ImageOf(a->GetGameObject())->sprite, original) << "the UI image is not used";
}

TEST_F(FlipBook, PlaysOnTheTargetOrOnItsOwnImage) {
    sk::GameObject* other = nullptr;
    {
        sk::Engine::BuildScope build;
        other = sk::ui::CreateObject("other");
        other->AddComponent<sk::ui::Image>()->sprite = original;
    }
    for (bool targetSet : {false, true}) {
        SCOPED_TRACE(targetSet ? "target set" : "target unset");
        UIAnimation* a = Make([&](UIAnimation& s) {
            s.fromStart = true;
            // When left unset, the component must fall back to its own object and store that in
            // the field.
            if (targetSet) s._target = other;
        });
        // One frame begins the pass and six more bring up the second picture.
        Frames(1 + 6);
        sk::GameObject* expected = targetSet ? other : a->GetGameObject();
        EXPECT_EQ(a->_target.Get(), expected);
        EXPECT_EQ(Shown(ImageOf(expected)), 1);
        if (targetSet) {
            // With a target set, the component's own image keeps its picture.
            EXPECT_EQ(ImageOf(a->GetGameObject())->sprite, original);
        }
        sk::Destroy(a->GetGameObject());
        Frames(1);
    }
}

TEST_F(FlipBook, WithoutFromStartItWaitsForAnimateTextureOrAFrameNumber) {
    UIAnimation* a = Make([](UIAnimation&) {});
    sk::ui::Image* image = ImageOf(a->GetGameObject());
    Frames(10);
    EXPECT_EQ(image->sprite, original);

    // Works without a running pass and without a frame in between, and still hands over a copy.
    a->ChangeTexture(2);
    EXPECT_EQ(Shown(image), 2) << "at once";
    EXPECT_NE(image->sprite->texture, frames[2]->texture);
    // Valid numbers are 0 to 2, so 3 is the first one past the end.
    a->ChangeTexture(3);
    EXPECT_EQ(Shown(image), 2) << "a number past the end shows nothing new";

    // Started by name. The first picture is up before the call returns, as the next check runs no
    // frame.
    ASSERT_TRUE(a->CallMethod("AnimateTexture"));
    EXPECT_EQ(Shown(image), 0);
    Frames(6);
    EXPECT_EQ(Shown(image), 1);
    // A second pass runs beside the first; both set frames on the same image.
    a->AnimateTexture();
    EXPECT_EQ(engine.RunningRoutineCount(), 2u);
    EXPECT_EQ(Shown(image), 0);
    // Both passes change picture in the same frame: the first moves on to 2, then the second
    // writes 1 over it.
    Frames(6);
    EXPECT_EQ(Shown(image), 1) << "the later pass writes last";
    // This makes 18 frames for the second pass, so it ends here; the first was done 6 frames
    // earlier.
    Frames(12);
    EXPECT_EQ(engine.RunningRoutineCount(), 0u);
    EXPECT_EQ(Shown(image), 2);
}

TEST_F(FlipBook, NoFramesEndsAtOnceAndAnEmptyLoopStopsWithAnError) {
    for (bool loop : {false, true}) {
        SCOPED_TRACE(loop ? "loop" : "once");
        UIAnimation* a = Make([&](UIAnimation& s) {
            // Make has already filled the list, so it is emptied here.
            s._loading.clear();
            s.fromStart = true;
            s.loop = loop;
        });
        Frames(1);
        EXPECT_EQ(engine.RunningRoutineCount(), 0u);
        EXPECT_EQ(ImageOf(a->GetGameObject())->sprite, original) << "keeps its picture";
        // Playing nothing once is no error, but a loop with nothing to show is.
        EXPECT_EQ(sk::log::Errors().size(), loop ? 1u : 0u);
        Frames(10);
        EXPECT_EQ(sk::log::Errors().size(), loop ? 1u : 0u) << "said once, not restarted";
        // Clears the expected error before the next round counts again and before TearDown checks.
        sk::log::ClearErrors();
        sk::Destroy(a->GetGameObject());
        Frames(1);
    }
}

TEST_F(FlipBook, DeactivatingTheObjectEndsALoopingPass) {
    UIAnimation* a = Make([](UIAnimation& s) { s.fromStart = s.loop = true; });
    sk::ui::Image* image = ImageOf(a->GetGameObject());
    Frames(1 + 6);
    a->GetGameObject()->SetActive(false);
    // Had the pass gone on, 36 frames would have brought it round to picture 0. It stays on 1
    // instead.
    Frames(30);
    EXPECT_EQ(engine.RunningRoutineCount(), 0u);
    EXPECT_EQ(Shown(image), 1);
}

}  // namespace
