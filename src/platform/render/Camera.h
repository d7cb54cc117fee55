// A camera component: what part of the world is drawn, from where, into which part of the screen.
//
// The camera looks along its object's forward (+z) with its up along the object's +y. Screen points are
// pixels of Screen::Width() x Screen::Height() with the origin at the lower-left corner and y up; viewport
// points run 0..1 across the camera's own rectangle. In both, z is the distance in world units in front of
// the camera (along its forward), negative behind it.
//
//   auto* cam = obj->AddComponent<sk::Camera>();
//   cam->fieldOfView = 50.0f;
//   cam->layerCullDistances[13] = 50.0f;   // small scenery vanishes beyond 50 units
#pragma once
#include <glm/glm.hpp>

#include <array>
#include <cstdint>
#include <vector>

#include "platform/core/Component.h"
#include "platform/render/Ray.h"
#include "platform/render/Rect.h"

namespace sk {

enum class CameraClearFlags { Skybox, SolidColor, Depth, Nothing };

class Camera : public Component {
public:
    Camera();
    ~Camera() override;

    bool orthographic = false;
    float fieldOfView = 60.0f;      // vertical, degrees
    float orthographicSize = 5.0f;  // half the view's height in world units
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;
    Rect rect{0.0f, 0.0f, 1.0f, 1.0f};  // normalized viewport: where on the screen this camera draws
    float depth = 0.0f;                 // cameras draw in increasing depth; later ones draw over earlier ones
    CameraClearFlags clearFlags = CameraClearFlags::Skybox;
    glm::vec4 backgroundColor{0.19f, 0.30f, 0.47f, 1.0f};
    uint32_t cullingMask = 0xFFFFFFFFu;  // bit n set: objects on layer n are drawn
    // Objects on layer n farther than this are not drawn; 0 means the far clip plane.
    std::array<float, 32> layerCullDistances{};

    // The first enabled camera (in creation order) on an active object tagged "MainCamera", or null.
    static Camera* Main();
    // Every live camera, in creation order (enabled or not).
    static const std::vector<Camera*>& All();

    // The camera's rectangle in screen pixels.
    Rect PixelRect() const;
    float Aspect() const;  // width / height of the pixel rectangle

    glm::mat4 ViewMatrix() const;        // world to a right-handed eye space looking along -z
    glm::mat4 ProjectionMatrix() const;  // eye space to clip space (depth -1..1)
    glm::mat4 ViewProjectionMatrix() const { return ProjectionMatrix() * ViewMatrix(); }

    glm::vec3 WorldToScreenPoint(const glm::vec3& world) const;
    glm::vec3 WorldToViewportPoint(const glm::vec3& world) const;
    glm::vec3 ScreenToWorldPoint(const glm::vec3& screen) const;
    glm::vec3 ViewportToWorldPoint(const glm::vec3& viewport) const;
    glm::vec3 ScreenToViewportPoint(const glm::vec3& screen) const;
    glm::vec3 ViewportToScreenPoint(const glm::vec3& viewport) const;
    // From the near plane through the screen point, away from the camera.
    Ray ScreenPointToRay(const glm::vec3& screen) const;
    Ray ViewportPointToRay(const glm::vec3& viewport) const;

    // The distance beyond which objects on `layer` are culled (the far plane when no distance is set).
    float CullDistance(int layer) const;
};

}  // namespace sk
