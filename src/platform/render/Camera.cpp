/*
 * Maps points between world, viewport and screen space for a camera, and builds the matrices used
 * for drawing. The pixel rectangle is the base: the aspect ratio comes from it, and the projection
 * and the viewport-to-world path both use that ratio. Screen conversions go through viewport
 * space, so the rectangle's offset and size are applied in one pair of methods. Cameras enter a
 * registry on construction and leave it on destruction, which is how the main camera is found.
 */
#include "platform/render/Camera.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <cmath>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Screen.h"

namespace sk {
namespace {
// The registry is looked up through the current engine on each call, so a camera is removed from
// the list it joined only if the same engine is current at both times.
Registry<Camera>& Live() {
    return Engine::Current().RegistryOf<Camera>();
}
}  // namespace

Camera::Camera() {
    Live().Add(this);
}
Camera::~Camera() {
    Live().Remove(this);
}

const std::vector<Camera*>& Camera::All() {
    return Live().All();
}

Camera* Camera::Main() {
    for (Camera* c : Live().All())
        if (c->IsActiveAndEnabled() && c->GetGameObject()->CompareTag("MainCamera")) return c;
    return nullptr;
}

Rect Camera::PixelRect() const {
    const float w = static_cast<float>(Screen::Width());
    const float h = static_cast<float>(Screen::Height());
    // The rectangle is clipped to the screen, as drawing is; one inside it is taken as it is (no rounding
    // from subtracting its edges).
    auto span = [](float start, float size, float pixels, float& outStart, float& outSize) {
        // On an 800-pixel screen, start -0.25 and size 0.5 clip to 0 and 0.25, giving a 200-pixel
        // span from 0. A span wholly outside gets size 0.
        const float lo = std::clamp(start, 0.0f, 1.0f), hi = std::clamp(start + size, 0.0f, 1.0f);
        outStart = lo * pixels;
        outSize =
            (lo == start && hi == start + size ? std::max(0.0f, size) : std::max(0.0f, hi - lo)) * pixels;
    };
    Rect r;
    span(rect.x, rect.width, w, r.x, r.width);
    span(rect.y, rect.height, h, r.y, r.height);
    return r;
}

float Camera::Aspect() const {
    const Rect r = PixelRect();
    // An empty rectangle gives 1, which keeps a division by zero out of the projection.
    return r.height > 0.0f && r.width > 0.0f ? r.width / r.height : 1.0f;
}

glm::mat4 Camera::ViewMatrix() const {
    const Transform& t = GetTransform();
    // The pose holds only position and rotation, so scaling the object does not distort the view.
    const glm::mat4 pose = glm::translate(glm::mat4(1.0f), t.Position()) * glm::mat4_cast(t.Rotation());
    // Our forward is +z; the eye space of the projection looks along -z.
    return glm::scale(glm::mat4(1.0f), glm::vec3(1.0f, 1.0f, -1.0f)) * glm::inverse(pose);
}

glm::mat4 Camera::ProjectionMatrix() const {
    const float aspect = Aspect();
    // The near plane stays above zero and the far plane beyond it, as the projection divides by
    // their difference. With both set to 0 they become 0.0001 and 0.0011.
    const float n = std::max(nearClipPlane, 1e-4f);
    const float f = std::max(farClipPlane, n + 1e-3f);
    if (orthographic) {
        const float h = orthographicSize;
        return glm::ortho(-h * aspect, h * aspect, -h, h, n, f);
    }
    return glm::perspective(glm::radians(std::clamp(fieldOfView, 1e-3f, 179.0f)), aspect, n, f);
}

glm::vec3 Camera::WorldToViewportPoint(const glm::vec3& world) const {
    const Transform& t = GetTransform();
    const glm::vec4 clip = ViewProjectionMatrix() * glm::vec4(world, 1.0f);
    // Distance is measured along the forward direction, not taken from clip depth, so
    // ViewportToWorldPoint can take it back as z.
    const float distance = glm::dot(world - t.Position(), t.Forward());
    // Points behind the camera come out mirrored, with a negative distance, as the projection gives them.
    const float w = std::abs(clip.w) > 1e-12f ? clip.w : 1e-12f;
    return {0.5f * (clip.x / w) + 0.5f, 0.5f * (clip.y / w) + 0.5f, distance};
}

glm::vec3 Camera::WorldToScreenPoint(const glm::vec3& world) const {
    return ViewportToScreenPoint(WorldToViewportPoint(world));
}

glm::vec3 Camera::ViewportToWorldPoint(const glm::vec3& viewport) const {
    const Transform& t = GetTransform();
    const float ndcX = 2.0f * viewport.x - 1.0f;
    const float ndcY = 2.0f * viewport.y - 1.0f;
    const float distance = viewport.z;
    // Half the view's height at the given distance. It is constant for an orthographic camera and
    // grows with distance otherwise: 60 degrees at distance 10 gives 10 * tan(30°), about 5.77.
    // The angle limits must match those in ProjectionMatrix, or converting there and back would
    // drift.
    float halfH = orthographicSize;
    if (!orthographic)
        halfH = distance * std::tan(0.5f * glm::radians(std::clamp(fieldOfView, 1e-3f, 179.0f)));
    const float halfW = halfH * Aspect();
    return t.Position() + t.Right() * (ndcX * halfW) + t.Up() * (ndcY * halfH) + t.Forward() * distance;
}

glm::vec3 Camera::ScreenToWorldPoint(const glm::vec3& screen) const {
    return ViewportToWorldPoint(ScreenToViewportPoint(screen));
}

glm::vec3 Camera::ScreenToViewportPoint(const glm::vec3& screen) const {
    const Rect r = PixelRect();
    // An empty rectangle divides by 1 instead of 0.
    const float w = r.width > 0.0f ? r.width : 1.0f;
    const float h = r.height > 0.0f ? r.height : 1.0f;
    return {(screen.x - r.x) / w, (screen.y - r.y) / h, screen.z};
}

glm::vec3 Camera::ViewportToScreenPoint(const glm::vec3& viewport) const {
    const Rect r = PixelRect();
    return {r.x + viewport.x * r.width, r.y + viewport.y * r.height, viewport.z};
}

Ray Camera::ViewportPointToRay(const glm::vec3& viewport) const {
    // The z passed in is ignored; the ray starts on the near plane.
    const glm::vec3 nearPoint = ViewportToWorldPoint({viewport.x, viewport.y, nearClipPlane});
    if (orthographic) return Ray(nearPoint, GetTransform().Forward());
    // Perspective rays fan out from the camera's position, while the orthographic ones above all
    // run parallel to forward.
    return Ray(nearPoint, nearPoint - GetTransform().Position());
}

Ray Camera::ScreenPointToRay(const glm::vec3& screen) const {
    return ViewportPointToRay(ScreenToViewportPoint(screen));
}

float Camera::CullDistance(int layer) const {
    // A layer outside 0 to 31 has no entry in the array and gets the far plane.
    if (layer < 0 || layer >= 32) return farClipPlane;
    const float d = layerCullDistances[static_cast<size_t>(layer)];
    // A layer distance can only shorten the range: with the far plane at 1000, 50 gives 50 and
    // 2000 gives 1000. Zero and negative values mean no layer limit.
    return d > 0.0f ? std::min(d, farClipPlane) : farClipPlane;
}

}  // namespace sk
