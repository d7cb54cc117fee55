// Pictures of the session's screens, drawn by code: the dim behind them, the marker arrow and the phone.
#pragma once
#include <glm/glm.hpp>
#include <memory>

#include "platform/gui/Sprite.h"

namespace scenes::art {

// One colour all over, for dims and overlays (a rounded panel's soft edge would leave a stretched one
// undimmed along the screen's edges).
std::shared_ptr<sk::ui::Sprite> Solid(const glm::vec4& color);
// An arrow pointing up (+y), with a dark outline; turn its object to point elsewhere.
std::shared_ptr<sk::ui::Sprite> Arrow(int size, const glm::vec4& color);
// A phone seen from the front: a dark body, a lit screen and a home button.
std::shared_ptr<sk::ui::Sprite> Phone(int width, int height);

}  // namespace scenes::art
