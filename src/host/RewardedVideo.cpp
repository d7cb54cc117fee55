/*
 * Builds the overlay in code, counts it down and reports the outcome through a callback. Play
 * creates the objects and puts the component on the root; Update lowers `remaining` and ends with
 * true at zero, while the skip button ends with false. Both ways meet in End, which lets only the
 * first through. Whether a video is playing is told by the root object's name alone, so that name
 * must change when one ends.
 */
#include "host/RewardedVideo.h"

#include <cmath>

#include "platform/core/Engine.h"
#include "platform/gui/Button.h"
#include "platform/gui/Canvas.h"
#include "platform/gui/CanvasScaler.h"
#include "platform/gui/Image.h"
#include "platform/gui/RectTransform.h"
#include "platform/gui/Text.h"
#include "platform/gui/UiLayer.h"
#include "ui/Texts.h"

namespace {

sk::GameObject* Box(const std::string& name, sk::GameObject* parent, glm::vec2 anchor, glm::vec2 position,
                    glm::vec2 size) {
    return sk::ui::CreatePlaced(name, parent, anchor, {0.5f, 0.5f}, position, size);
}

sk::ui::Text* Label(sk::GameObject* o, const std::string& text, int size) {
    auto* label = o->AddComponent<sk::ui::Text>();
    label->text = text;
    label->fontSize = size;
    label->alignment = sk::ui::TextAnchor::MiddleCenter;
    label->color = {1.0f, 1.0f, 1.0f, 1.0f};
    // Text lets the pointer through, so a press on the skip caption reaches the button's image
    // behind it.
    label->raycastTarget = false;
    return label;
}

}  // namespace

bool RewardedVideo::Playing() {
    return sk::GameObject::Find(ObjectName) != nullptr;
}

RewardedVideo* RewardedVideo::Play(std::function<void(bool)> finished) {
    // A refused request returns null and its `finished` is never called; the caller has to answer
    // for itself.
    if (Playing()) return nullptr;
    sk::Engine::BuildScope scope;
    sk::GameObject* root = sk::ui::CreateObject(ObjectName);
    auto* canvas = root->AddComponent<sk::ui::Canvas>();
    canvas->sortingOrder = 1000;  // above every screen of the game
    root->AddComponent<sk::ui::CanvasScaler>()->matchWidthOrHeight = 1.0f;
    auto* rect = root->GetComponent<sk::ui::RectTransform>();
    rect->SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    // The whole screen catches the pointer, so nothing of the game under it is pressed.
    sk::GameObject* cover = Box("RewardedVideoCover", root, {0.5f, 0.5f}, {0.0f, 0.0f}, {4000.0f, 4000.0f});
    auto* shade = cover->AddComponent<sk::ui::Image>();
    shade->color = {0.02f, 0.03f, 0.06f, 0.94f};
    shade->raycastTarget = true;
    Label(Box("RewardedVideoTitle", root, {0.5f, 0.5f}, {0.0f, 80.0f}, {900.0f, 90.0f}),
          Texts::Get("host.video.title"), 56);
    sk::GameObject* count =
        Box("RewardedVideoCountdown", root, {0.5f, 0.5f}, {0.0f, -20.0f}, {900.0f, 70.0f});
    sk::GameObject* skip = Box(SkipButton, root, {1.0f, 1.0f}, {-130.0f, -60.0f}, {200.0f, 70.0f});
    auto* skipImage = skip->AddComponent<sk::ui::Image>();
    skipImage->color = {0.25f, 0.28f, 0.34f, 0.95f};
    Label(Box("RewardedVideoSkipText", skip, {0.5f, 0.5f}, {0.0f, 0.0f}, {200.0f, 70.0f}),
          Texts::Get("host.video.skip"), 36);
    auto* button = skip->AddComponent<sk::ui::Button>();
    button->targetGraphic = skipImage;

    auto* video = root->AddComponent<RewardedVideo>();
    video->finished = std::move(finished);
    video->countdown = Label(count, "", 40);
    // Fills the label now, so the countdown is not blank before the first Update.
    video->ShowRemaining();
    sk::Ref<RewardedVideo> self(video);
    // The listener holds a Ref, not the raw pointer, so a click after the component is gone does
    // nothing.
    button->onClick.AddListener([self] {
        if (self) self->Skip();
    });
    sk::DontDestroyOnLoad(root);
    return video;
}

void RewardedVideo::Update() {
    remaining -= sk::Engine::Current().Clock().unscaledDeltaTime;
    if (remaining <= 0.0f) {
        End(true);
        return;
    }
    ShowRemaining();
}

void RewardedVideo::Skip() {
    End(false);
}

void RewardedVideo::ShowRemaining() {
    if (!countdown) return;
    // Rounded up, so 4.2 s left shows 5 and the count reads 1, not 0, through the last second.
    const int seconds = int(std::ceil(std::max(remaining, 0.0f)));
    countdown->text = Texts::Get("host.video.countdown") + " " + std::to_string(seconds);
}

void RewardedVideo::End(bool watched) {
    // A skip and the end of the countdown can both arrive before the object is gone; the flag
    // keeps the answer to one.
    if (ended_) return;
    ended_ = true;
    // The rename must come before the callback: Playing looks for the old name, so `finished` can
    // call Play and get a new overlay instead of null.
    GetGameObject()->SetName(std::string(ObjectName) +
                             ".ended");  // a new request may start a new one at once
    sk::Destroy(GetGameObject());
    if (finished) finished(watched);
}
