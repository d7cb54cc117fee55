// Pictures of the session's teaching layer, drawn by code: the marker arrow and the phone.
#pragma once
#include <glm/glm.hpp>
#include <memory>

#include "platform/gui/Sprite.h"

namespace scenes::art {

// An arrow pointing up (+y), with a dark outline; turn its object to point elsewhere.
std::shared_ptr<sk::ui::Sprite> Arrow(int size, const glm::vec4& color);
// A phone seen from the front: a dark body, a lit screen and a home button.
std::shared_ptr<sk::ui::Sprite> Phone(int width, int height);

}  // namespace scenes::art
