// The sun's shadow of a few small casters: an orthographic depth map from the light's direction that
// just covers the casters' bounding sphere and reaches kReach units past them (far enough to judge height by
// when low), so the shadow stays sharp (512 texels over a plane's span) wherever the casters fly. Internal to
// platform/render.
#pragma once
#include <glm/glm.hpp>

#include <array>
#include <vector>

#include "platform/render/Bounds.h"
#include "platform/render/FramePlan.h"

namespace sk::gl {

class Device;

struct ShadowView {
    bool active = false;
    glm::mat4 worldToMap{1.0f};  // world to map: x, y across the map and depth along the light, all 0..1
    float radius = 1.0f;         // of the casters' sphere: the map's half width
    float depthRange = 1.0f;     // world units from map depth 0 to 1
};

// Where the map lies for casters in the sphere (`center`, `radius`) under light travelling along `lightDir`.
ShadowView FrameShadow(const glm::vec3& lightDir, const glm::vec3& center, float radius);
// Whether a receiver's box (`local` bounds placed by `model`) may catch any of the shadow. A box, not the
// bounding sphere: a ground tile's sphere reaches the shadow from its neighbours' ground as well, and every
// receiver it reaches is drawn once more.
bool Reaches(const ShadowView& view, const glm::mat4& model, const Bounds& local);

// A rectangle of window pixels (y up, as GL's scissor).
struct PixelBox {
    int x = 0, y = 0, width = 0, height = 0;
    bool Empty() const { return width <= 0 || height <= 0; }
    bool operator==(const PixelBox&) const = default;
};
// The part of `camera` where the shadow can darken a receiver lying between world heights `low` and `high`:
// the slice of the map's box at those heights, as `viewProj` sees it. Empty when the slice is wholly behind
// the eye or out of the view, all of `camera` when it reaches behind the eye.
PixelBox ShadowPixels(const ShadowView& view, const glm::mat4& viewProj, const PixelBox& camera, float low,
                      float high);
// What of `outer` lies outside `inner` (which lies within it), as up to four boxes (empty ones included).
std::array<PixelBox, 4> Around(const PixelBox& outer, const PixelBox& inner);

class ShadowPass {
public:
    static constexpr float kReach = 80.0f;
    // Draws the casters' depth into the device's shadow map; inactive without a light or casters. Leaves
    // the framebuffer unbound.
    ShadowView Draw(Device& device, const std::vector<render::RendererState>& renderers, bool hasLight,
                    const glm::vec3& lightDir);

private:
    std::vector<const render::RendererState*> casters_;
};

}  // namespace sk::gl
