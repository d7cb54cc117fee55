// Which renderers and particle effects each camera draws this frame, in what order: the culling shared by
// the headless and the GL paths. Internal to platform/render.
#pragma once
#include <glm/glm.hpp>
#include <glm/gtc/constants.hpp>

#include <vector>

#include "platform/render/Camera.h"
#include "platform/render/DrawLog.h"

namespace sk {

class Mesh;
class Material;
class MeshRenderer;
class ParticleEffect;

namespace render {

struct RendererState {
    const MeshRenderer* renderer = nullptr;
    const Mesh* mesh = nullptr;
    const Material* material = nullptr;
    glm::mat4 model{1.0f};
    glm::mat3 normalMatrix{1.0f};
    glm::vec3 center{0.0f};  // of the bounding sphere, world space
    float radius = 0.0f;
    int layer = 0;
};

struct DrawItem {
    const RendererState* state;
    float distance;
    // Of its mesh's triangles, those this pass draws: all but a submerged tail (Mesh::Submerged) the surface
    // above it hides from a camera over that surface.
    size_t triangles;
};

struct CameraPass {
    const Camera* camera = nullptr;
    glm::mat4 view{1.0f}, projection{1.0f}, viewProj{1.0f};
    glm::vec3 position{0.0f}, right{1, 0, 0}, up{0, 1, 0}, forward{0, 0, 1};
    Rect pixelRect;
    CameraClearFlags clear = CameraClearFlags::Skybox;
    glm::vec4 background{0.0f};
    const Material* sky = nullptr;      // drawn behind everything when the camera clears with the sky
    std::vector<DrawItem> opaque;       // nearest first
    std::vector<DrawItem> transparent;  // farthest first
    std::vector<const ParticleEffect*> particles;
    // The renderer hands the opaque items before each of these to the driver (a flush) and goes on: a
    // software rasterizer shades nothing until then, and its vertex stage runs on the caller's thread, so
    // the nearer triangles are shaded while the farther ones go through the vertex stage. Rising; at most
    // two, at the boundaries nearest to each third of the triangles; none for a small pass.
    std::vector<size_t> opaqueHandOffs;
    // How far the near plane's corners lie from the eye, with a margin.
    float nearReach = 0.0f;
    // The camera and its near plane are above all the ground around it (see GroundHeights): the backs of
    // the ground's faces cannot show.
    bool aboveGround = false;
    // The lowest elevation (radians, -pi/2 straight down) at which the sky can show: every view lower meets
    // an opaque sheet that covers what is below it (MeshRenderer::coversBelow) first. -pi/2 without one.
    float skyLowest = -glm::half_pi<float>();
    // A later camera clears the colour of every pixel this one covers, so nothing it draws would show.
    bool hidden = false;
};

class FramePlanner {
public:
    // Culls and sorts for every enabled camera and writes the result to `log`.
    void Plan(DrawLog& log);
    const CameraPass* begin() const { return passes_.data(); }
    const CameraPass* end() const { return passes_.data() + passCount_; }
    // Every renderer drawn this frame by any camera, posed, in creation order.
    const std::vector<RendererState>& Renderers() const { return renderers_; }

private:
    void PlanCamera(const Camera& camera, CameraPass& pass, CameraDraw& record);

    std::vector<RendererState> renderers_;
    std::vector<Camera*> cameras_;
    std::vector<CameraPass> passes_;
    size_t passCount_ = 0;
};

}  // namespace render
}  // namespace sk
