// A sky drawn procedurally: a gradient from the horizon to the zenith, a sun disc, soft drifting clouds
// and a haze band over the horizon. A sky is a Material of ShaderKind::Sky whose vector and float
// properties (named below) hold its look; set it as RenderSettings::skybox.
//
//   sk::SkyLook look;                                     // the game fills in its own colours
//   sk::RenderSettings::skybox = sk::Sky::CreateMaterial(look);
//   sk::Sky::ApplyAmbience(look);                         // matching fog colour and ambient light
//
// The sun disc sits where the scene's light comes from; without a light it uses "_SunDirection".
#pragma once
#include <glm/glm.hpp>

#include <memory>

namespace sk {

class Material;

struct SkyLook {
    glm::vec4 zenithColor{0.25f, 0.45f, 0.80f, 1.0f};   // "_ZenithColor"
    glm::vec4 horizonColor{0.75f, 0.85f, 0.95f, 1.0f};  // "_HorizonColor"
    // "_GroundColor": below the horizon, where no terrain covers it; near the fog colour, so the world's
    // edge melts into the distance rather than showing a band.
    glm::vec4 groundColor{0.66f, 0.74f, 0.82f, 1.0f};
    glm::vec4 sunColor{1.0f, 0.95f, 0.8f, 1.0f};    // "_SunColor"
    glm::vec4 cloudColor{1.0f, 1.0f, 1.0f, 1.0f};   // "_CloudColor"
    glm::vec3 sunDirection{0.3f, 0.6f, 0.74f};      // "_SunDirection": towards the sun
    float sunSize = 0.035f;                         // "_SunSize": angular radius, radians
    float clouds = 0.0f;                            // "_Clouds": 0 clear .. 1 overcast
    float cloudScale = 1.0f;                        // "_CloudScale": bigger means smaller clouds
    float cloudSpeed = 0.01f;                       // "_CloudSpeed": drift per second
    float haze = 0.0f;                              // "_Haze": 0 .. 1 of a bright band over the horizon
    glm::vec4 fogColor{0.75f, 0.85f, 0.95f, 1.0f};  // what ApplyAmbience sets
    glm::vec4 ambientLight{0.45f, 0.47f, 0.52f, 1.0f};
};

class Sky {
public:
    static std::shared_ptr<Material> CreateMaterial(const SkyLook& look);
    // Reads a look back from a sky material's properties (defaults for those it lacks).
    static SkyLook LookOf(const Material& material);
    // Sets RenderSettings' fog colour and ambient light to go with the sky.
    static void ApplyAmbience(const SkyLook& look);
};

}  // namespace sk
