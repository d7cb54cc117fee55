/*
 * Records quads into one list for the whole frame and treats a pass as the tail of that list.
 * Begin marks where the tail starts, Draw appends to it, and End hands just that stretch to the GL
 * renderer if there is one. The list survives End, so it can be read until BeginFrame empties it.
 */
#include "platform/render/Draw2D.h"

#include <glm/gtc/matrix_transform.hpp>

#include <cmath>

#include "platform/core/Log.h"
#include "platform/core/Screen.h"
#include "platform/render/Camera.h"
#include "platform/render/Texture.h"
#include "platform/render/gl/Draw2DRenderer.h"

namespace sk {

Draw2D::Draw2D(bool gpu) {
    if (gpu) gpu_ = std::make_unique<gl::Draw2DRenderer>();
}

Draw2D::~Draw2D() = default;

void Draw2D::BeginFrame() {
    // A pass left open is flushed first, because End reads the commands that the next line clears.
    if (inPass_) End();
    commands_.clear();
    passStart_ = 0;
    pass_ = 0;
}

void Draw2D::Begin(Origin origin) {
    const float w = static_cast<float>(Screen::Width());
    const float h = static_cast<float>(Screen::Height());
    if (origin == Origin::TopLeft)
        Begin(glm::ortho(0.0f, w, h, 0.0f, -1.0f, 1.0f), true);
    else
        Begin(glm::ortho(0.0f, w, 0.0f, h, -1.0f, 1.0f), false);
}

void Draw2D::Begin(const Camera& camera) {
    Begin(camera.ViewProjectionMatrix(), false, camera.PixelRect());
}

void Draw2D::Begin(const glm::mat4& projection, bool yDown, std::optional<Rect> viewport) {
    if (inPass_) {
        log::Warn("Draw2D::Begin while a pass is open; ending it first");
        End();
    }
    inPass_ = true;
    yDown_ = yDown;
    projection_ = projection;
    viewport_ = viewport;
    // A clip never carries over from an earlier pass, so SetClip has to come after Begin.
    clip_.reset();
    passStart_ = commands_.size();
    ++pass_;
}

void Draw2D::Draw(const Quad2D& quad) {
    if (!inPass_) {
        log::Error("Draw2D::Draw outside Begin/End; the quad is dropped");
        return;
    }
    // The clip is copied into the command, so a later SetClip or ClearClip leaves quads already
    // submitted as they were.
    commands_.push_back({quad, pass_, yDown_, clip_, viewport_});
}

void Draw2D::DrawTexture(const Rect& rect, const std::shared_ptr<Texture>& texture, const glm::vec4& color) {
    Quad2D q;
    q.texture = texture;
    q.rect = rect;
    q.color = color;
    Draw(q);
}

void Draw2D::DrawRect(const Rect& rect, const glm::vec4& color) {
    Quad2D q;
    q.rect = rect;
    q.color = color;
    Draw(q);
}

void Draw2D::SetClip(const Rect& rect) {
    clip_ = rect;
}
void Draw2D::ClearClip() {
    clip_.reset();
}

void Draw2D::End() {
    if (!inPass_) return;
    inPass_ = false;
    // An empty pass skips the renderer but still used up a pass number in Begin.
    if (gpu_ && passStart_ < commands_.size())
        gpu_->Flush(projection_, viewport_, commands_.data() + passStart_, commands_.size() - passStart_);
    passStart_ = commands_.size();
}

// Texture coordinates follow the screen order of the corners, so only the rect's y depends on the
// frame. A rect with y 20 and height 40 has its bottom at 60 when y runs down and at 20 when y
// runs up.
void Draw2D::Corners(const Quad2D& q, bool yDown, glm::vec2 c[4], glm::vec2 uv[4]) {
    const Rect& r = q.rect;
    // Screen order: bottom-left, bottom-right, top-right, top-left. In a y-down frame the screen's bottom
    // edge is the rect's larger y.
    const float bottom = yDown ? r.y + r.height : r.y;
    const float top = yDown ? r.y : r.y + r.height;
    c[0] = {r.x, bottom};
    c[1] = {r.x + r.width, bottom};
    c[2] = {r.x + r.width, top};
    c[3] = {r.x, top};
    uv[0] = {q.uv.x, q.uv.y};
    uv[1] = {q.uv.x + q.uv.width, q.uv.y};
    uv[2] = {q.uv.x + q.uv.width, q.uv.y + q.uv.height};
    uv[3] = {q.uv.x, q.uv.y + q.uv.height};
    if (q.rotationDegrees != 0.0f) {
        const float a = glm::radians(q.rotationDegrees);
        const float cs = std::cos(a), sn = std::sin(a);
        for (int i = 0; i < 4; ++i) {
            const glm::vec2 d = c[i] - q.pivot;
            // Both terms use the saved offset d, since c[i] is overwritten here. Texture
            // coordinates stay with their corners, so the picture turns with the quad.
            c[i] = q.pivot + glm::vec2(d.x * cs - d.y * sn, d.x * sn + d.y * cs);
        }
    }
}

}  // namespace sk
