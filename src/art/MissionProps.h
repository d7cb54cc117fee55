// The mission objects of the levels: rings to fly through, zone markers, boost pick-ups, the rescue boat
// and the scenery that moves. Rings face along z (their hole is the x-y plane's); markers stand on y = 0.
#pragma once
#include <glm/glm.hpp>

#include "platform/render/MeshData.h"

namespace art {

inline const glm::vec4 kRingGold{1.0f, 0.78f, 0.15f, 1.0f};
inline const glm::vec4 kFinishGreen{0.25f, 0.9f, 0.35f, 1.0f};
inline const glm::vec4 kClosingRed{0.95f, 0.3f, 0.2f, 1.0f};

// A hoop `radius` across its middle, banded so its turning shows, with the tube `radius` / 10 thick.
sk::MeshData Ring(float radius, const glm::vec4& color);
// The same hoop in about a third of the triangles, for a ring a hundred metres off or more: there its
// outline strays from the fine one's by under a pixel.
sk::MeshData DistantRing(float radius, const glm::vec4& color);
// A zone on the ground: a flat band `radius` out on y = 0 and a tall light post in the middle.
sk::MeshData ZoneMarker(float radius, const glm::vec4& color);
// Speed boost: three chevrons pointing +z, centred on the origin.
sk::MeshData Boost(float size);
// The boat to rescue from, with a figure waving on deck; waterline at y = 0, bow at +z.
sk::MeshData RescueBoat(float length);
// Smoke and flame over a fire, on y = 0, `radius` across.
sk::MeshData FireMarker(float radius);
// Scenery movers.
sk::MeshData Balloon(float radius, const glm::vec4& color);  // envelope centred on the origin, basket below
sk::MeshData WindmillTower(float height);                    // standing on y = 0, hub at `height`
sk::MeshData WindmillBlades(float length);                   // four blades about the origin in the x-y plane
sk::MeshData BeaconMast(float height);                       // standing on y = 0
sk::MeshData BeaconLamp(float radius);                       // centred on the origin

}  // namespace art
