// The front end's pictures, drawn by code: the sky strip behind the menu, the plane picture, the
// speaker icons of the sound switch, rating stars, the spinning loading icon and the gate's check box.
#pragma once
#include <glm/glm.hpp>
#include <memory>

#include "platform/gui/Sprite.h"

namespace art {

// A sky: a vertical gradient with soft clouds that repeat every `period` of its width (a strip that
// scrolls by that much looks the same again). With `fadeBelow`, its lower part fades out so what stands
// behind it shows through there.
std::shared_ptr<sk::ui::Sprite> MenuSky(int width, int height, float period = 1.0f, bool fadeBelow = false);
// A small plane seen from the side, nose to the right.
std::shared_ptr<sk::ui::Sprite> PlanePicture(int width, int height, const glm::vec4& body);
// A speaker with sound waves (on) or with a cross (off).
std::shared_ptr<sk::ui::Sprite> Speaker(int size, bool on);
// A five-pointed star, filled or as an outline.
std::shared_ptr<sk::ui::Sprite> Star(int size, bool filled);
// A ring of eight dots growing brighter round the circle: turned, it reads as spinning.
std::shared_ptr<sk::ui::Sprite> Spinner(int size, const glm::vec4& color);
// A check mark.
std::shared_ptr<sk::ui::Sprite> Check(int size, const glm::vec4& color);

}  // namespace art
