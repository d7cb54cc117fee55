// Houses for the towns and farms of the three lands. Each stands on y = 0, centred in x-z, front door
// towards +z; Footprint gives the box a collider needs.
#pragma once
#include <glm/glm.hpp>

#include "platform/render/MeshData.h"

namespace art {

// Cottage: white walls, red gable roof (forest). Barn: long, dark red, grey roof (forest farms). Adobe:
// flat-roofed clay block with roof beams poking out (desert). Cabin: log walls under a steep snowed roof
// (snow).
enum class HouseKind { Cottage, Barn, Adobe, Cabin };

sk::MeshData House(HouseKind kind);
// Width, height and depth of the house's walls and roof.
glm::vec3 Footprint(HouseKind kind);

}  // namespace art
