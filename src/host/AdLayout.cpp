/*
 * Holds the layout rules shared by the ad panel and the icon view. The creative type selects a
 * layout, and LayOut shows the matching group and starts its pictures, expecting ResetSlots to
 * have hidden the groups of the previous ad. Placement is split in two: PlaceIcon is plain
 * arithmetic on sizes, and positionAssay feeds it the object's and the screen's sizes and applies
 * the result. Missing scene objects are skipped throughout.
 */
#include "host/AdLayout.h"

#include "host/AdPictures.h"
#include "platform/core/GameObject.h"
#include "platform/core/Screen.h"
#include "platform/gui/Image.h"
#include "platform/gui/RectTransform.h"
#include "platform/gui/Text.h"

namespace host {
namespace {

void Hide(sk::GameObject* object) {
    if (object) object->SetActive(false);
}
void Show(sk::GameObject* object) {
    if (object) object->SetActive(true);
}
void Clear(sk::ui::Image* image) {
    if (image) image->sprite = nullptr;
}
void SetText(sk::ui::Text* label, const std::string& text) {
    if (label) label->text = text;
}
// Returns a reference, so the empty case needs a string that outlives the call; hence the static
// one.
const std::string& First(const std::vector<std::string>& list) {
    static const std::string none;
    return list.empty() ? none : list.front();
}

// Keeps a placed coordinate on screen: `half` is half the object's size along it, `extent` the screen's.
float Clamp(float value, float half, float extent) {
    // The furthest offset that keeps the far edge inside: with extent 576 and half 50 the limit is
    // 526, so 600 becomes 526 and -600 becomes -526.
    const float limit = extent - half;
    if (value > 0.0f && value > limit) return limit;
    if (value <= 0.0f && -value > limit) return -limit;
    return value;
}

}  // namespace

// A code and the same code plus 100 share a layout, such as 7 and 107. Unlisted codes fall back to
// text only, which needs no picture.
AdLayout LayoutFor(int creativeType) {
    switch (creativeType) {
        case 2:
        case 3:
        case 4:
        case 102:
        case 103:
        case 104:
            return AdLayout::LargePicture;
        case 6:
        case 9:
        case 106:
        case 109:
            return AdLayout::Video;
        case 7:
        case 107:
            return AdLayout::SmallPicture;
        case 8:
        case 108:
            return AdLayout::ThreePictures;
        default:
            return AdLayout::TextOnly;
    }
}

void ResetSlots(const AdSlots& s) {
    for (sk::GameObject* group : {s.imageGroup, s.textGroup, s.smallGroup, s.threeGroup, s.videoGroup})
        Hide(group);
    SetText(s.title, "");
    SetText(s.source, "");
    for (sk::ui::Image* image : {s.image, s.smallImage, s.threeGroupImage, s.video}) Clear(image);
    for (sk::ui::Image* image : s.threeImages) Clear(image);
}

bool LayOut(const AdSlots& s, const QivNaviteAdItem& item, bool everyThree) {
    const std::string& first = First(item.imgUrlList);
    switch (LayoutFor(item.creativeType)) {
        case AdLayout::LargePicture:
            // Tested before any group is shown, so a false return leaves the view as ResetSlots
            // left it.
            if (first.empty()) return false;
            Show(s.imageGroup);
            LoadPicture(s.image, first);
            break;
        case AdLayout::Video:
            if (first.empty()) return false;
            Show(s.videoGroup);
            LoadPicture(s.video, first);
            break;
        case AdLayout::SmallPicture:
            // Unlike the other picture layouts, this one is shown even without an address; its
            // picture then stays empty.
            Show(s.smallGroup);
            if (!first.empty()) LoadPicture(s.smallImage, first);
            break;
        case AdLayout::ThreePictures:
            if (item.imgUrlList.empty()) return false;
            if (everyThree) {
                // The first address is used twice here: for the group's own picture and for the
                // first of the three slots.
                LoadPicture(s.threeGroupImage, first);
                // More addresses than slots: the extra ones have nowhere to go.
                for (size_t i = 0; i < item.imgUrlList.size() && i < s.threeImages.size(); ++i)
                    LoadPicture(s.threeImages[i], item.imgUrlList[i]);
            } else if (!s.threeImages.empty()) {
                // The icon view loads just the first address into the first slot; the other slots
                // stay cleared.
                LoadPicture(s.threeImages.front(), first);
            }
            Show(s.threeGroup);
            break;
        case AdLayout::TextOnly:
            break;
    }
    // The texts accompany every layout that got this far, and for text-only ads they are all there
    // is.
    Show(s.textGroup);
    return true;
}

void StyleCloseArea(sk::GameObject* closeArea, const QivADConfig& config) {
    if (!closeArea) return;
    if (auto* rect = closeArea->GetComponent<sk::ui::RectTransform>()) {
        // The config counts Y downwards while the canvas counts it upwards, so closePosY 30
        // becomes -30.
        rect->SetSizeDelta({float(config.closeBtnWidth), float(config.closeBtnHeight)});
        rect->SetAnchoredPosition({float(config.closePosX), -float(config.closePosY)});
    }
    if (auto* image = closeArea->GetComponent<sk::ui::Image>())
        image->color = config.isTest ? kCloseTestColour : kCloseColour;
}

IconPlacement PlaceIcon(const QivIconAd& icon, glm::vec2 size, glm::vec2 screen) {
    const glm::vec2 half = size * 0.5f;
    IconPlacement placed;
    if (icon.horizontal == "left") {
        placed.anchor.x = 0.0f;
        placed.position.x = half.x + float(icon.horizontal_num);
    } else if (icon.horizontal == "right") {
        placed.anchor.x = 1.0f;
        placed.position.x = -(half.x + float(icon.horizontal_num));
    } else {
        placed.position.x = float(icon.horizontal_num);
    }
    if (icon.vertical == "top") {
        placed.anchor.y = 1.0f;
        placed.position.y = -(half.y + float(icon.vertical_num));
    } else if (icon.vertical == "bottom") {
        placed.anchor.y = 0.0f;
        placed.position.y = half.y + float(icon.vertical_num);
    } else {
        placed.position.y = float(icon.vertical_num);
    }
    // Clamped last, because the offsets come from the message and may be of any size.
    placed.position.x = Clamp(placed.position.x, half.x, screen.x);
    placed.position.y = Clamp(placed.position.y, half.y, screen.y);
    return placed;
}

void positionAssay(sk::GameObject* source, const QivIconAd& adIcon) {
    if (!source) return;
    auto* rect = source->GetComponent<sk::ui::RectTransform>();
    if (!rect) return;
    const IconPlacement placed =
        PlaceIcon(adIcon, rect->SizeDelta(), {float(sk::Screen::Width()), float(sk::Screen::Height())});
    rect->SetAnchors(placed.anchor, placed.anchor);
    rect->SetAnchoredPosition(placed.position);
}

}  // namespace host
