// The in-flight display's pictures, drawn by code: rounded panels, the throttle knob and its glow.
#pragma once
#include <glm/glm.hpp>
#include <memory>

#include "platform/gui/Sprite.h"

namespace scenes::art {

// A rounded rectangle with a soft rim; `radius` in pixels.
std::shared_ptr<sk::ui::Sprite> Panel(int width, int height, int radius, const glm::vec4& fill,
                                      const glm::vec4& rim);
// A round knob with ridges, lit from above.
std::shared_ptr<sk::ui::Sprite> Knob(int size, const glm::vec4& color);
// A vertical bar that glows brighter towards its top; pivot at its bottom.
std::shared_ptr<sk::ui::Sprite> Glow(int width, int height, const glm::vec4& bottom, const glm::vec4& top);

// One frame of a two-bladed propeller seen from the front, turned by `degrees`.
std::shared_ptr<sk::ui::Sprite> Propeller(int size, float degrees, const glm::vec4& color);
// A round signal lamp, lit or dim.
std::shared_ptr<sk::ui::Sprite> Lamp(int size, const glm::vec4& color, bool lit);

}  // namespace scenes::art
