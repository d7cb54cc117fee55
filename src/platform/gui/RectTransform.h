// Layout of a UI object inside its parent's rectangle, in canvas units (reference pixels of the
// 1280 x 800 layout, scaled by the canvas).
//
//   auto* r = object->GetComponent<sk::ui::RectTransform>();
//   r->SetAnchors({1, 0}, {1, 0});        // the parent's lower-right corner
//   r->SetPivot({1, 0});
//   r->SetAnchoredPosition({-20, 20});    // 20 units in from both edges
//   r->SetSizeDelta({128, 64});
//
// Anchors are fractions of the parent's rectangle; the anchored position is the pivot's offset from the
// anchor point (the anchors' corners mixed by the pivot); the size is the anchors' span plus the size
// delta. The setters lay the object (and its children) out at once, writing the transform's local x and
// y; its z is left alone. Code that moves the transform directly (tweens, world positions) is followed:
// the anchored position is read back from where the transform now is.
#pragma once
#include <glm/glm.hpp>

#include "platform/core/Component.h"
#include "platform/render/Rect.h"

namespace sk {
class Camera;
}

namespace sk::ui {

class Canvas;

class RectTransform : public Component {
public:
    glm::vec2 AnchorMin() const { return anchorMin_; }
    glm::vec2 AnchorMax() const { return anchorMax_; }
    glm::vec2 Pivot() const { return pivot_; }
    glm::vec2 AnchoredPosition() const;
    glm::vec2 SizeDelta() const { return sizeDelta_; }

    void SetAnchorMin(glm::vec2 anchor);
    void SetAnchorMax(glm::vec2 anchor);
    void SetAnchors(glm::vec2 min, glm::vec2 max);
    void SetPivot(glm::vec2 pivot);
    void SetAnchoredPosition(glm::vec2 position);
    void SetSizeDelta(glm::vec2 sizeDelta);

    // The rectangle's size; SetSize changes the size delta so that the size becomes `size`.
    glm::vec2 Size() const;
    void SetSize(glm::vec2 size);
    // The rectangle in the object's own space, relative to its pivot (x, y from its lower-left corner).
    Rect LocalRect() const;
    // The corners in world space: lower-left, lower-right, upper-right, upper-left.
    void WorldCorners(glm::vec3 corners[4]) const;
    // The bounds of those corners in world x and y: the rectangle in the canvas's world frame (for the
    // canvas's own camera, which looks along +z).
    Rect WorldRect() const;
    // The rectangle on screen (pixels, origin at the lower-left) as the canvas's camera shows it: the
    // bounds of the corners. Empty when the object is not under a canvas.
    Rect ScreenRect() const;
    // A screen point seen through the canvas's camera, on the object's plane, in its own space (the frame
    // of LocalRect). False when there is no canvas or the point's ray misses the plane.
    bool ScreenPointToLocal(glm::vec2 screen, glm::vec2& local) const;
    bool ContainsScreenPoint(glm::vec2 screen) const;

    // The root canvas above (or on) this object, and its camera.
    Canvas* GetCanvas() const;
    Camera* UiCamera() const;

    // Lays this object and everything below it out again.
    void LayoutTree();

    void Awake() override;

private:
    friend class Canvas;
    const RectTransform* ParentRect() const;
    glm::vec2 AnchorReference() const;  // in the parent's space
    bool IsCanvasRoot() const;
    // Takes a move made to the transform directly into the anchored position.
    void Absorb();
    void AbsorbTree();
    // Writes the local x, y from the layout fields.
    void Layout();
    void ApplyTree();

    glm::vec2 anchorMin_{0.5f};
    glm::vec2 anchorMax_{0.5f};
    glm::vec2 pivot_{0.5f};
    glm::vec2 anchoredPosition_{0.0f};
    glm::vec2 sizeDelta_{100.0f};
    glm::vec2 written_{0.0f};  // the local x, y this layout last wrote
    bool hasWritten_ = false;
};

}  // namespace sk::ui
