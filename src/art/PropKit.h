// Every kind of prop a world layout can scatter or place, by its name in the layout files, with the model
// and the box that stands for it in the physics world.
#pragma once
#include <glm/glm.hpp>
#include <optional>
#include <string>
#include <vector>

#include "platform/render/MeshData.h"

namespace art {

enum class PropKind {
    Pine,
    Broadleaf,
    SnowyPine,
    Cactus,
    Rock,
    SnowRock,
    DryRock,
    Cottage,
    Barn,
    Adobe,
    Cabin,
    Boat,
    Pier
};

// Where a prop may stand: on dry ground, afloat, or from the shore out over the water.
enum class PropGround { Land, Water, Shore };

struct PropTraits {
    glm::vec3 collider{0};  // size of a box standing on the base; zero: nothing to hit
    float footprint = 0;    // radius kept clear of other props and of the runway
    PropGround ground = PropGround::Land;
    // Takes the plane's shadow on itself. Not plants: they stand hundreds to a patch, and the shadow on the
    // ground beneath them is enough.
    bool receivesShadow = true;
};

std::optional<PropKind> PropKindNamed(const std::string& name);
const std::string& NameOf(PropKind kind);
// The names of every kind, for messages.
std::string PropKindNames();
PropTraits TraitsOf(PropKind kind);
// The model, its base at y = 0 (the waterline for boats and piers), a pier running along +z.
sk::MeshData ModelOf(PropKind kind);
// A tree's middle form (see TreeDetail); every other kind has none: empty.
sk::MeshData MiddleFormOf(PropKind kind);

}  // namespace art
