// A scroll bar: a handle sliding in its parent (the sliding area). `value` 0..1 is the handle's place
// along the track, `size` 0..1 its share of the track. Dragging the handle moves it; pressing the track
// beside it moves one handle size towards the press.
#pragma once
#include <glm/glm.hpp>

#include "platform/gui/Selectable.h"
#include "platform/gui/UiEvent.h"

namespace sk::ui {

class RectTransform;

class ScrollBar : public Selectable, public DragHandler {
public:
    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    Ref<RectTransform> handleRect;
    Direction direction = Direction::LeftToRight;
    int numberOfSteps = 0;  // above 1: the value snaps to that many evenly spaced values
    UiEvent<float> onValueChanged;

    float Value() const { return value_; }
    // Clamped into 0..1; calls the listeners when the value changes.
    void SetValue(float value);
    void SetValueWithoutNotify(float value);
    float Size() const { return size_; }
    void SetSize(float size);

    void Awake() override;
    void OnPointerDown(const PointerEventData& event) override;
    void OnPointerUp(const PointerEventData& event) override;
    void OnDrag(const PointerEventData& event) override;

private:
    int Axis() const;
    bool Reversed() const;
    RectTransform* Track() const;
    float Snap(float value) const;
    // The value that puts the handle's centre at `point` (the track's own space).
    float ValueAt(glm::vec2 point) const;
    glm::vec2 HandleCentre() const;  // in the track's space
    void UpdateHandle();

    float value_ = 0.0f;
    float size_ = 0.2f;
    bool dragging_ = false;
    glm::vec2 dragOffset_{0.0f};
};

}  // namespace sk::ui
