/*
 * Computes a rectangle's size and place from its anchors, pivot and size delta, and keeps the
 * transform's local x and y in step. Sizes and anchor points are worked out on demand by climbing
 * through the parents, so a layout change takes three steps: absorb direct moves in the tree under
 * the old fields, change the field, write the tree again. written_ tells a direct move from the
 * layout's own write. The conversions to world and screen space build on LocalRect.
 */
#include "platform/gui/RectTransform.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/gui/Canvas.h"
#include "platform/gui/UiLayer.h"
#include "platform/render/Camera.h"

namespace sk::ui {

void RectTransform::Awake() {
    GetGameObject()->SetLayer(kLayer);
    if (!IsCanvasRoot()) LayoutTree();
}

// Looks at the direct parent only: an object without a RectTransform in between cuts the chain,
// and the parent's size then counts as zero.
const RectTransform* RectTransform::ParentRect() const {
    const Transform* parent = GetTransform().Parent();
    return parent ? parent->Owner()->GetComponent<RectTransform>() : nullptr;
}

bool RectTransform::IsCanvasRoot() const {
    const Canvas* canvas = GetGameObject()->GetComponent<Canvas>();
    return canvas && canvas->IsRootCanvas();
}

// Overwrites the match on the way up, so with nested canvases the outermost one wins.
Canvas* RectTransform::GetCanvas() const {
    Canvas* found = nullptr;
    for (const Transform* t = &GetTransform(); t; t = t->Parent())
        if (Canvas* c = t->Owner()->GetComponent<Canvas>()) found = c;
    return found;
}

Camera* RectTransform::UiCamera() const {
    Canvas* canvas = GetCanvas();
    return canvas ? canvas->GetCamera() : nullptr;
}

glm::vec2 RectTransform::Size() const {
    if (IsCanvasRoot()) {
        // Refresh comes before the read, so any change it makes to sizeDelta_ is seen; a root's
        // anchors play no part in its size.
        GetGameObject()->GetComponent<Canvas>()->Refresh();
        return sizeDelta_;
    }
    const RectTransform* parent = ParentRect();
    const glm::vec2 parentSize = parent ? parent->Size() : glm::vec2(0.0f);
    // Anchors 0 and 1 with a delta of -20 in a parent 300 wide give 280; equal anchors give the
    // delta alone.
    return sizeDelta_ + (anchorMax_ - anchorMin_) * parentSize;
}

// Solves Size() for the delta: 280 wanted in a parent 300 wide with anchors 0 and 1 stores -20. A
// root canvas takes the size as its delta, matching the special case in Size().
void RectTransform::SetSize(glm::vec2 size) {
    const RectTransform* parent = ParentRect();
    const glm::vec2 parentSize = parent && !IsCanvasRoot() ? parent->Size() : glm::vec2(0.0f);
    SetSizeDelta(size - (anchorMax_ - anchorMin_) * parentSize);
}

Rect RectTransform::LocalRect() const {
    const glm::vec2 s = Size();
    // The pivot is the origin: 100 x 40 with a pivot of 0.5 starts at -50, -20.
    return {-pivot_.x * s.x, -pivot_.y * s.y, s.x, s.y};
}

glm::vec2 RectTransform::AnchorReference() const {
    const RectTransform* parent = ParentRect();
    const Rect pr = parent ? parent->LocalRect() : Rect{};
    const glm::vec2 lo = pr.Min() + anchorMin_ * pr.Size();
    const glm::vec2 hi = pr.Min() + anchorMax_ * pr.Size();
    // With the parent from -100 to 100, anchors 0 and 1 and a pivot of 0.25, the reference is -100
    // + 200 * 0.25 = -50.
    return lo + (hi - lo) * pivot_;
}

glm::vec2 RectTransform::AnchoredPosition() const {
    const glm::vec2 local(GetTransform().LocalPosition());
    // A position other than the last one written was set directly, so the offset is derived from
    // it: local 10 with the reference at -50 gives 60. Before the first layout the stored field
    // stands.
    if (hasWritten_ && local != written_ && !IsCanvasRoot()) return local - AnchorReference();
    return anchoredPosition_;
}

// ---- laying out ------------------------------------------------------------------------------------------

void RectTransform::Absorb() {
    anchoredPosition_ = AnchoredPosition();
}

// Must run before a layout field changes: the offsets are measured from AnchorReference, which
// depends on the fields of this object and its parents.
void RectTransform::AbsorbTree() {
    Absorb();
    for (Transform* child : GetTransform().Children())
        if (auto* r = child->Owner()->GetComponent<RectTransform>()) r->AbsorbTree();
}

void RectTransform::Layout() {
    if (IsCanvasRoot()) return;  // the canvas places its root
    Transform& t = GetTransform();
    const glm::vec2 target = AnchorReference() + anchoredPosition_;
    const glm::vec3 local = t.LocalPosition();
    if (glm::vec2(local) != target) t.SetLocalPosition({target.x, target.y, local.z});
    // Read back from the transform rather than copied from target, because AnchoredPosition
    // compares it exactly with what the transform reports.
    written_ = glm::vec2(t.LocalPosition());
    hasWritten_ = true;
}

// Children are placed from this object's rectangle, so they are written again too. A child without
// a RectTransform ends the descent on its branch.
void RectTransform::ApplyTree() {
    Layout();
    for (Transform* child : GetTransform().Children())
        if (auto* r = child->Owner()->GetComponent<RectTransform>()) r->ApplyTree();
}

void RectTransform::LayoutTree() {
    AbsorbTree();
    ApplyTree();
}

// Each setter first takes in any move made to the transform directly, against the old anchors, so a
// tweened position survives a change of layout.
void RectTransform::SetAnchorMin(glm::vec2 anchor) {
    SetAnchors(anchor, anchorMax_);
}
void RectTransform::SetAnchorMax(glm::vec2 anchor) {
    SetAnchors(anchorMin_, anchor);
}

void RectTransform::SetAnchors(glm::vec2 min, glm::vec2 max) {
    AbsorbTree();
    anchorMin_ = min;
    anchorMax_ = max;
    ApplyTree();
}

void RectTransform::SetPivot(glm::vec2 pivot) {
    AbsorbTree();
    pivot_ = pivot;
    ApplyTree();
}

// Needs no absorb, as the new position replaces any direct move. The children's places in this
// object's space do not depend on it, so only this object is written.
void RectTransform::SetAnchoredPosition(glm::vec2 position) {
    anchoredPosition_ = position;
    Layout();
}

void RectTransform::SetSizeDelta(glm::vec2 sizeDelta) {
    // Returning early loses no direct move: AnchoredPosition still detects it later.
    if (sizeDelta == sizeDelta_) return;
    AbsorbTree();
    sizeDelta_ = sizeDelta;
    ApplyTree();
}

// ---- space conversions -----------------------------------------------------------------------------------

void RectTransform::WorldCorners(glm::vec3 corners[4]) const {
    const Rect r = LocalRect();
    const Transform& t = GetTransform();
    corners[0] = t.TransformPoint({r.x, r.y, 0.0f});
    corners[1] = t.TransformPoint({r.x + r.width, r.y, 0.0f});
    corners[2] = t.TransformPoint({r.x + r.width, r.y + r.height, 0.0f});
    corners[3] = t.TransformPoint({r.x, r.y + r.height, 0.0f});
}

Rect RectTransform::WorldRect() const {
    glm::vec3 corners[4];
    WorldCorners(corners);
    // The infinite start lets the first corner set both bounds. All four corners count, since
    // rotation can put an extreme at any of them.
    glm::vec2 lo(INFINITY), hi(-INFINITY);
    for (const glm::vec3& c : corners) {
        lo = glm::min(lo, glm::vec2(c));
        hi = glm::max(hi, glm::vec2(c));
    }
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

Rect RectTransform::ScreenRect() const {
    const Camera* camera = UiCamera();
    if (!camera) return {};
    glm::vec3 corners[4];
    WorldCorners(corners);
    glm::vec2 lo(INFINITY), hi(-INFINITY);
    for (const glm::vec3& c : corners) {
        const glm::vec2 s(camera->WorldToScreenPoint(c));
        lo = glm::min(lo, s);
        hi = glm::max(hi, s);
    }
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

bool RectTransform::ScreenPointToLocal(glm::vec2 screen, glm::vec2& local) const {
    const Camera* camera = UiCamera();
    if (!camera) return false;
    const Ray ray = camera->ScreenPointToRay({screen.x, screen.y, 0.0f});
    const Transform& t = GetTransform();
    const glm::vec3 normal = t.Forward();
    const float facing = glm::dot(ray.direction, normal);
    // A ray almost parallel to the plane would mean dividing by nearly zero below; `local` is then
    // left unset, so callers must check the result first.
    if (std::abs(facing) < 1e-6f) return false;
    const float distance = glm::dot(t.Position() - ray.origin, normal) / facing;
    local = glm::vec2(t.InverseTransformPoint(ray.GetPoint(distance)));
    return true;
}

bool RectTransform::ContainsScreenPoint(glm::vec2 screen) const {
    glm::vec2 local;
    if (!ScreenPointToLocal(screen, local)) return false;
    // The size test below matters because the edges are inclusive: without it a rectangle of zero
    // size would contain the point at its pivot.
    const Rect r = LocalRect();
    // Inclusive edges, so a point on a shared border belongs to both neighbours rather than to neither.
    return local.x >= r.x && local.x <= r.x + r.width && local.y >= r.y && local.y <= r.y + r.height &&
           r.width > 0.0f && r.height > 0.0f;
}

}  // namespace sk::ui
