// What the two native-ad views share: which layout an ad's kind uses, filling a layout's texts and
// pictures, the close area's size, place and test colour, and where an icon ad sits on the screen.
#pragma once
#include <glm/glm.hpp>
#include <string>
#include <vector>

#include "host/AdFeed.h"

namespace sk {
class GameObject;
namespace ui {
class Image;
class Text;
}  // namespace ui
}  // namespace sk

namespace host {

enum class AdLayout { LargePicture, Video, SmallPicture, ThreePictures, TextOnly };
AdLayout LayoutFor(int creativeType);

// The roles of one view's layout objects; any may be missing from a scene.
struct AdSlots {
    sk::GameObject* imageGroup = nullptr;
    sk::ui::Image* image = nullptr;
    sk::GameObject* textGroup = nullptr;
    sk::GameObject* smallGroup = nullptr;
    sk::ui::Image* smallImage = nullptr;
    sk::GameObject* threeGroup = nullptr;
    sk::ui::Image* threeGroupImage =
        nullptr;  // the group's own picture; the panel fills it, the icon view not
    std::vector<sk::ui::Image*> threeImages;
    sk::GameObject* videoGroup = nullptr;
    sk::ui::Image* video = nullptr;
    sk::ui::Text* title = nullptr;
    sk::ui::Text* source = nullptr;
};

// Hides every group, empties the texts and removes every picture.
void ResetSlots(const AdSlots& slots);
// Shows the item's layout and starts its picture downloads; false where the layout needs a picture
// address the item lacks, and then nothing is shown. `everyThree`: each address into its own slot.
bool LayOut(const AdSlots& slots, const QivNaviteAdItem& item, bool everyThree);

// The close area: drawn only in test mode.
inline constexpr glm::vec4 kCloseTestColour{0.0f, 1.0f, 34.0f / 255.0f, 120.0f / 255.0f};
inline constexpr glm::vec4 kCloseColour{0.0f, 1.0f, 34.0f / 255.0f, 0.0f};
void StyleCloseArea(sk::GameObject* closeArea, const QivADConfig& config);

struct IconPlacement {
    glm::vec2 anchor{0.5f};
    glm::vec2 position{0.0f};
};
// `size` of the icon object in canvas units, `screen` in pixels.
IconPlacement PlaceIcon(const QivIconAd& icon, glm::vec2 size, glm::vec2 screen);
// Places an object by PlaceIcon (both anchor corners at the anchor).
void positionAssay(sk::GameObject* source, const QivIconAd& adIcon);

}  // namespace host
