// Man-made scenery of the levels: the runway, buildings and piers. Flat things lie in the x-z plane at
// y = 0 facing up; buildings stand with their base at y = 0.
#pragma once
#include "platform/render/MeshData.h"

#include <glm/glm.hpp>

namespace art {

// Runway along z centred on the origin at y = 0, with threshold stripes, centre-line dashes and edge lines
// raised a hair above the asphalt.
sk::MeshData Runway(float length, float width);
// Block standing on y = 0, centred in x-z, with a roof ledge; `windows` adds a grid of panes on every wall.
sk::MeshData Building(float width, float depth, float height, const glm::vec4& color, bool windows);
// Wooden pier running from the origin along +z, its deck `deckHeight` above y = 0 (the water), on posts
// that reach 3 units below it.
sk::MeshData Pier(float length, float width, float deckHeight);

}  // namespace art
