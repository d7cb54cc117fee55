// Pointer events of the retained UI. A component that wants them derives from the handler interfaces:
//
//   class PressEffect : public sk::Component, public sk::ui::PointerHandler {
//       void OnPointerDown(const sk::ui::PointerEventData& e) override { ... }
//       void OnPointerUp(const sk::ui::PointerEventData& e) override { ... }
//   };
//
// The UI module's event system tests each touch (the mouse is touch 0) against the raycast-target
// graphics, topmost canvas first and topmost graphic first within it. The graphic hit and its parents
// are searched, nearest first, for an object with a pointer handler: that object is "pressed" and gets
// the down at once (the touch's began phase). It then gets the up when the touch ends, wherever it is,
// and a click as well when the touch ends over it (or over one of its children). Drags go to the
// nearest drag handler above the graphic pressed, while the touch moves.
#pragma once
#include <glm/glm.hpp>

#include "platform/core/Object.h"

namespace sk {
class Camera;
class GameObject;
}  // namespace sk

namespace sk::ui {

struct PointerEventData {
    int pointerId = 0;         // the touch's finger id (0: the mouse)
    glm::vec2 position{0.0f};  // screen pixels, origin at the lower-left
    glm::vec2 delta{0.0f};     // since the last event of this touch
    glm::vec2 pressPosition{0.0f};
    Ref<GameObject> pointerPress;           // the object that was pressed (has the handler)
    Ref<GameObject> rawPointerPress;        // the graphic's object the press hit
    Ref<GameObject> pointerCurrentRaycast;  // the graphic's object under the pointer now
    Ref<Camera> pressEventCamera;           // the camera of the canvas pressed
};

class PointerDownHandler {
public:
    virtual ~PointerDownHandler() = default;
    virtual void OnPointerDown(const PointerEventData& event) = 0;
};

class PointerUpHandler {
public:
    virtual ~PointerUpHandler() = default;
    virtual void OnPointerUp(const PointerEventData& event) = 0;
};

class PointerClickHandler {
public:
    virtual ~PointerClickHandler() = default;
    virtual void OnPointerClick(const PointerEventData& event) = 0;
};

class DragHandler {
public:
    virtual ~DragHandler() = default;
    virtual void OnDrag(const PointerEventData& event) = 0;
};

// Down and up together, the common case.
class PointerHandler : public PointerDownHandler, public PointerUpHandler {};

}  // namespace sk::ui
