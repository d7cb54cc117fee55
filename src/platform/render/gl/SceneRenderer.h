// Draws one camera's planned pass with GL: clear, opaque renderers, sky, transparent renderers,
// particles. Internal to platform/render.
#pragma once
#include <glm/glm.hpp>

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/render/FramePlan.h"
#include "platform/render/gl/ShadowPass.h"

namespace sk::gl {

class Device;

// What every pass of a frame shares.
struct FrameLighting {
    glm::vec3 lightDir{0.0f, -1.0f, 0.0f};  // the way the light travels
    glm::vec3 lightColor{0.0f};             // colour * intensity; black without a light
    bool hasLight = false;
    glm::vec3 ambient{0.4f};
    glm::vec3 fog{0.0f, 1.0f, 0.0f};  // enabled (0/1), end distance, 1 / (end - start)
    glm::vec3 fogColor{0.0f};
    float time = 0.0f;  // drives the clouds
    ShadowView shadow;  // the casters' shadow map, drawn before the cameras
};

class SceneRenderer {
public:
    // Draws into the bound framebuffer; returns the number of draw calls.
    size_t Draw(Device& device, const render::CameraPass& pass, const FrameLighting& lighting, bool flat);

private:
    // `handOffs`: flush before the items at these indices (rising). `writesDepth`: the items write depth
    // (opaque), so a pixel drawn once is not drawn again by the same surface.
    size_t DrawMeshes(Device& device, const std::vector<render::DrawItem>& items,
                      const std::vector<size_t>& handOffs, bool writesDepth, const render::CameraPass& pass,
                      const FrameLighting& lighting, bool flat);
    size_t DrawSky(Device& device, const render::CameraPass& pass, const FrameLighting& lighting);
    size_t DrawParticles(Device& device, const render::CameraPass& pass, const FrameLighting& lighting);

    std::vector<uint8_t> particleVertices_;
    uint64_t passSerial_ = 0;  // counts mesh passes, so a ground program gets its camera once per pass
};

}  // namespace sk::gl
