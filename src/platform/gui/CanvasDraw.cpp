/*
 * Flattens a canvas's object tree into quads and hands them to the 2-D drawer. DrawCanvas()
 * refreshes the canvas, builds a plane frame from its camera and begins drawing with a matrix that
 * takes plane coordinates back to the world. The walker then goes down the tree depth first,
 * carrying opacity along; each graphic fills a shared quad list, and each quad is projected onto
 * the plane and submitted.
 */
#include "platform/gui/CanvasDraw.h"

#include <cmath>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/gui/Canvas.h"
#include "platform/gui/CanvasGroup.h"
#include "platform/gui/Graphic.h"
#include "platform/render/Camera.h"
#include "platform/render/Draw2D.h"

namespace sk::ui {
namespace {

// Gives a world point's distances along the two axes from the origin and drops its depth; the axes
// must be unit length and at right angles.
struct PlaneFrame {
    glm::vec3 origin, right, up;
    glm::vec2 operator()(const glm::vec3& p) const {
        const glm::vec3 d = p - origin;
        return {glm::dot(d, right), glm::dot(d, up)};
    }
};

struct Walker {
    Draw2D& draw;
    TextCache& texts;
    PlaneFrame plane;
    float canvasScale;  // world units per canvas unit
    float scaleFactor;  // screen pixels per canvas unit
    // Reused from graphic to graphic to save allocations; Emit() clears it before each fill.
    std::vector<UiQuad> quads;

    void Visit(GameObject& object, float alpha) {
        // An inactive object hides its whole branch, whereas a disabled graphic below hides only
        // itself.
        if (!object.ActiveInHierarchy()) return;
        // `alpha` is a copy, so siblings are unaffected. Nested groups of 0.5 and 0.5 give 0.25,
        // but an inner one that ignores its parents gives 0.5.
        for (const CanvasGroup* g : object.GetComponents<CanvasGroup>())
            if (g->Enabled()) alpha = g->ignoreParentGroups ? g->alpha : alpha * g->alpha;
        for (const Graphic* g : object.GetComponents<Graphic>())
            if (g->IsActiveAndEnabled()) Emit(*g, alpha);
        for (Transform* child : object.GetTransform().Children()) Visit(*child->Owner(), alpha);
    }

    void Emit(const Graphic& graphic, float alpha) {
        const Transform& t = graphic.GetTransform();
        const float objectScale = std::abs(t.LossyScale().x);
        PopulateContext context;
        // Screen pixels per unit of the object itself: with a factor of 1, a canvas scale of
        // 0.0125 and an object scale of 0.025, it is 2.
        context.pixelsPerUnit = canvasScale > 0.0f ? scaleFactor * objectScale / canvasScale : scaleFactor;
        context.texts = &texts;
        quads.clear();
        graphic.Populate(context, quads);
        glm::vec4 color = graphic.color * graphic.StateTint();
        color.a *= alpha;
        if (color.a <= 0.0f) return;  // nothing to see; saves the fill
        const glm::mat4 toWorld = t.LocalToWorld();
        for (const UiQuad& q : quads) Submit(q, toWorld, color);
    }

    // The quad's corners in the canvas plane as a rectangle turned about its centre; a mirrored one
    // flips its picture instead.
    void Submit(const UiQuad& q, const glm::mat4& toWorld, const glm::vec4& color) {
        auto corner = [&](float x, float y) {
            return plane(glm::vec3(toWorld * glm::vec4(x, y, 0.0f, 1.0f)));
        };
        const glm::vec2 c0 = corner(q.rect.x, q.rect.y);
        const glm::vec2 ex = corner(q.rect.x + q.rect.width, q.rect.y) - c0;
        const glm::vec2 ey = corner(q.rect.x, q.rect.y + q.rect.height) - c0;
        const float w = glm::length(ex), h = glm::length(ey);
        // A quad without width or height has no direction to take an angle from and covers
        // nothing.
        if (w <= 1e-9f || h <= 1e-9f) return;
        Quad2D out;
        out.texture = q.texture;
        out.uv = q.uv;
        // A negative cross product means the corners run the other way round, which no rotation
        // can express. The v range is reversed instead: start 0 and height 1 become start 1 and
        // height -1.
        if (ex.x * ey.y - ex.y * ey.x < 0.0f) {
            out.uv.y += out.uv.height;
            out.uv.height = -out.uv.height;
        }
        const glm::vec2 centre = c0 + 0.5f * (ex + ey);
        // The rectangle is given unturned about its centre; rotating it about that same centre
        // puts the corners back in place.
        out.rect = {centre.x - 0.5f * w, centre.y - 0.5f * h, w, h};
        float angle = glm::degrees(std::atan2(ex.y, ex.x));
        // Rounding noise is snapped to zero, so upright quads carry no rotation.
        if (std::abs(angle) < 1e-3f) angle = 0.0f;
        out.rotationDegrees = angle;
        out.pivot = centre;
        out.color = color;
        draw.Draw(out);
    }
};

}  // namespace

void DrawCanvas(Canvas& canvas, Draw2D& draw, TextCache& texts) {
    // Must come first: the plane distance and scale factor read below are set by the refresh.
    canvas.Refresh();
    Camera* camera = canvas.GetCamera();
    if (!camera) return;
    const Transform& view = camera->GetTransform();
    const glm::vec3 forward = view.Forward();
    const glm::vec3 origin = view.Position() + forward * canvas.PlaneDistance();
    const PlaneFrame plane{origin, view.Right(), view.Up()};
    // Plane coordinates (x, y) are the world point origin + right·x + up·y.
    const glm::mat4 planeToWorld(glm::vec4(plane.right, 0.0f), glm::vec4(plane.up, 0.0f),
                                 glm::vec4(forward, 0.0f), glm::vec4(origin, 1.0f));
    // Quads go from plane to world to clip space, so the product has to be in this order.
    draw.Begin(camera->ViewProjectionMatrix() * planeToWorld, false, camera->PixelRect());
    const float canvasScale = std::abs(canvas.GetTransform().LossyScale().x);
    Walker walker{draw, texts, plane, canvasScale, canvas.ScaleFactor(), {}};
    walker.Visit(*canvas.GetGameObject(), 1.0f);
    draw.End();
}

}  // namespace sk::ui
