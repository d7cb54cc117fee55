// Natural and small scenery and the pick-ups: trees, cacti, rocks, boats, supply crates and stars. Things
// that stand on the ground have their base at y = 0; the others are centred on the origin.
#pragma once
#include "platform/render/MeshData.h"

#include <glm/glm.hpp>

#include <cstdint>

namespace art {

// Round is the broadleaf; SnowyPine is a pine with snow lying on each tier.
enum class TreeKind { Pine, Round, SnowyPine };
// Middle: the same outline in about a third of the triangles, for trees a hundred metres off and more.
enum class TreeDetail { Full, Middle };
// Tree standing on y = 0 and exactly `height` tall; `leafColor` alpha 0 picks the kind's own green.
sk::MeshData Tree(float height, TreeKind kind, const glm::vec4& leafColor = glm::vec4(0.0f),
                  TreeDetail detail = TreeDetail::Full);
// Lumpy boulder around the origin, no wider than 1.2 * radius; flattened a little so it sits on the ground.
sk::MeshData Rock(float radius, uint32_t seed, const glm::vec4& color = glm::vec4(0.53f, 0.51f, 0.48f, 1.0f));
// Saguaro standing on y = 0, exactly `height` tall, with one or two arms picked by `seed`.
sk::MeshData Cactus(float height, uint32_t seed);
// Small motor boat along z, bow at +z, waterline at y = 0.
sk::MeshData Boat(float length, const glm::vec4& color);
// Supply crate: a cube `size` across, centred, with a darker frame on its edges.
sk::MeshData Crate(float size, const glm::vec4& color = glm::vec4(0.72f, 0.52f, 0.3f, 1.0f));
// Star pick-up in the x-y plane (one point straight up), `thickness` deep along z, faces on +z and -z.
sk::MeshData Star(float outerRadius, float innerRadius, float thickness, int points, const glm::vec4& color);

}  // namespace art
