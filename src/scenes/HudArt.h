// The in-flight display's pictures, drawn by code: rounded panels, the throttle knob and its glow.
#pragma once
#include <glm/glm.hpp>
#include <memory>
#include <vector>

#include "platform/gui/Sprite.h"
#include "platform/render/Texture.h"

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
// A flip-book's half turn of it in six frames, 30 degrees apart: two blades look the same after 180.
std::vector<std::shared_ptr<sk::ui::Sprite>> PropellerTurn(int size, const glm::vec4& color);
// A round signal lamp, lit or dim.
std::shared_ptr<sk::ui::Sprite> Lamp(int size, const glm::vec4& color, bool lit);

}  // namespace scenes::art

namespace scenes::art {

// The in-flight gauges and buttons. Pictures of buttons come as textures: the HUD shows a fresh copy.
// A round dial with ticks from nine o'clock clockwise over 240 degrees.
std::shared_ptr<sk::Texture> SpeedDial(int size);
// A needle lying along the picture's lower edge from its middle to its left end, so turning the picture
// about the middle of that edge sweeps the needle over the dial.
std::shared_ptr<sk::Texture> SpeedNeedle(int width, int height);
// A small plane seen from the side, nose to the right.
std::shared_ptr<sk::Texture> PlaneSymbol(int width, int height);
// Round buttons, lit or normal: the brake (two pads about a disc) and the landing gear (a wheel on a leg).
std::shared_ptr<sk::Texture> BrakeButton(int size, bool lit);
std::shared_ptr<sk::Texture> GearButton(int size, bool lit);
std::shared_ptr<sk::Texture> PauseButton(int size);
// The radar: the disc with its range rings, a blip, a star blip, a boost chevron, and the rim arrow (at
// the top of its square, pointing up).
std::shared_ptr<sk::Texture> RadarDisc(int size);
std::shared_ptr<sk::Texture> RadarBlip(int size, const glm::vec4& color);
std::shared_ptr<sk::Texture> RadarStar(int size);
std::shared_ptr<sk::Texture> RadarBoost(int size);
std::shared_ptr<sk::Texture> RadarArrow(int size);

}  // namespace scenes::art
