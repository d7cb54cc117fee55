// What one frame drew, camera by camera: filled by every render (headless or GL), so tests can check
// culling and ordering without reading pixels.
#pragma once
#include <glm/gtc/constants.hpp>

#include <cstddef>
#include <string>
#include <vector>

#include "platform/render/Camera.h"
#include "platform/render/Rect.h"

namespace sk {

class MeshRenderer;
class ParticleEffect;

struct CameraDraw {
    const Camera* camera = nullptr;
    std::string cameraName;
    float depth = 0.0f;
    Rect pixelRect;
    CameraClearFlags clear = CameraClearFlags::Skybox;
    bool sky = false;  // the sky material was drawn
    // Renderers drawn, in draw order (opaque nearest first, then transparent farthest first).
    std::vector<const MeshRenderer*> renderers;
    std::vector<const ParticleEffect*> particleEffects;
    int culledByLayer = 0;
    int culledByDistance = 0;  // beyond the culling distance set for its layer
    int culledByFrustum = 0;   // outside the view (which ends at the far plane)
    size_t triangles = 0;
    size_t particles = 0;
    std::vector<size_t> opaqueHandOffs;        // the pass's (see CameraPass)
    bool aboveGround = false;                  // the pass's (see CameraPass)
    float skyLowest = -glm::half_pi<float>();  // the pass's (see CameraPass)
    bool hidden = false;                       // the pass's (see CameraPass): planned but not drawn

    bool Drew(const std::string& objectName) const;
    std::vector<std::string> ObjectNames() const;
};

struct DrawLog {
    int frame = 0;                    // frame count when drawn
    std::vector<CameraDraw> cameras;  // in drawing order (by depth)

    const CameraDraw* Find(const std::string& cameraObjectName) const;
    size_t Triangles() const;
};

}  // namespace sk
