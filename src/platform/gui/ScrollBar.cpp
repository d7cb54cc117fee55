/*
 * Keeps a handle's anchors in step with a value and a size, and turns presses and drags back into
 * values. Input goes from a screen point to the track's space, then through ValueAt to SetValue,
 * which snaps, moves the handle and only then tells the listeners. The press decides whether a
 * drag follows: dragging_ and dragOffset_ are set there and read by OnDrag, so a drag begun on the
 * bare track does nothing.
 */
#include "platform/gui/ScrollBar.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/gui/RectTransform.h"

namespace sk::ui {

int ScrollBar::Axis() const {
    return direction == Direction::LeftToRight || direction == Direction::RightToLeft ? 0 : 1;
}
bool ScrollBar::Reversed() const {
    return direction == Direction::RightToLeft || direction == Direction::TopToBottom;
}

RectTransform* ScrollBar::Track() const {
    const RectTransform* handle = handleRect.Get();
    const Transform* parent = handle ? handle->GetTransform().Parent() : nullptr;
    return parent ? parent->Owner()->GetComponent<RectTransform>() : nullptr;
}

void ScrollBar::Awake() {
    Selectable::Awake();
    UpdateHandle();
}

float ScrollBar::Snap(float value) const {
    value = std::clamp(value, 0.0f, 1.0f);
    if (numberOfSteps > 1) {
        const float steps = static_cast<float>(numberOfSteps - 1);
        // Five steps leave four gaps: 0.3 * 4 = 1.2 rounds to 1, which gives 0.25.
        value = std::round(value * steps) / steps;
    }
    return value;
}

void ScrollBar::SetValue(float value) {
    const float before = value_;
    SetValueWithoutNotify(value);
    // Compared after snapping, so a move that lands on the same step stays silent.
    if (value_ != before) onValueChanged.Invoke(value_);
}

void ScrollBar::SetValueWithoutNotify(float value) {
    value_ = Snap(value);
    UpdateHandle();
}

void ScrollBar::SetSize(float size) {
    size_ = std::clamp(size, 0.0f, 1.0f);
    UpdateHandle();
}

void ScrollBar::UpdateHandle() {
    RectTransform* handle = handleRect.Get();
    if (!handle) return;
    const float along = Reversed() ? 1.0f - value_ : value_;
    // The value spans only the room the handle leaves free: value 0.5 with size 0.2 gives anchors
    // 0.4 and 0.6.
    const float lo = along * (1.0f - size_);
    const float hi = lo + size_;
    if (Axis() == 0)
        handle->SetAnchors({lo, 0.0f}, {hi, 1.0f});
    else
        handle->SetAnchors({0.0f, lo}, {1.0f, hi});
}

float ScrollBar::ValueAt(glm::vec2 point) const {
    const RectTransform* track = Track();
    if (!track) return value_;
    const Rect r = track->LocalRect();
    const int axis = Axis();
    const float length = axis == 0 ? r.width : r.height;
    const float start = axis == 0 ? r.x : r.y;
    const float travel = length * (1.0f - size_);
    // A handle that fills the track has no room to travel, so the value stays as it is and nothing
    // is divided by zero.
    if (travel <= 0.0f) return value_;
    // The inverse of UpdateHandle: on a track from -100 to 100 with size 0.2, travel is 160 and
    // point 20 gives (20 + 100 - 20) / 160 = 0.625.
    const float t = std::clamp((point[axis] - start - 0.5f * length * size_) / travel, 0.0f, 1.0f);
    return Reversed() ? 1.0f - t : t;
}

glm::vec2 ScrollBar::HandleCentre() const {
    const RectTransform* handle = handleRect.Get();
    const RectTransform* track = Track();
    if (!handle || !track) return glm::vec2(0.0f);
    const glm::vec2 centre = handle->LocalRect().Center();
    const glm::vec3 world = handle->GetTransform().TransformPoint({centre.x, centre.y, 0.0f});
    return glm::vec2(track->GetTransform().InverseTransformPoint(world));
}

void ScrollBar::OnPointerDown(const PointerEventData& event) {
    Selectable::OnPointerDown(event);
    // Cleared before the early return, so a refused press cannot continue an earlier drag.
    dragging_ = false;
    RectTransform* track = Track();
    glm::vec2 local;
    if (!IsInteractable() || !track || !track->ScreenPointToLocal(event.position, local)) return;
    if (handleRect && handleRect->ContainsScreenPoint(event.position)) {
        dragging_ = true;
        // Keeps the grip: without the offset the handle's centre would jump to the pointer on the
        // first drag.
        dragOffset_ = local - HandleCentre();
        return;
    }
    // A press on the track pages towards it.
    const float wanted = ValueAt(local);
    // Stops at the press when it is nearer than one handle size. From 0.5 with size 0.2, a wanted
    // 0.9 gives 0.7 and a wanted 0.6 gives 0.6, before snapping.
    SetValue(wanted > value_ ? std::min(wanted, value_ + size_) : std::max(wanted, value_ - size_));
}

void ScrollBar::OnPointerUp(const PointerEventData& event) {
    Selectable::OnPointerUp(event);
    dragging_ = false;
}

void ScrollBar::OnDrag(const PointerEventData& event) {
    RectTransform* track = Track();
    glm::vec2 local;
    if (!dragging_ || !IsInteractable() || !track || !track->ScreenPointToLocal(event.position, local))
        return;
    SetValue(ValueAt(local - dragOffset_));
}

}  // namespace sk::ui
