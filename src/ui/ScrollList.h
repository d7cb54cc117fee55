// A row of items that a scroll bar slides through a window: the bar's value 0..1 moves the content from
// its first item to its last, and only the items wholly inside the window are shown, since the canvas
// draws no clipping of its own.
#pragma once
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

namespace sk::ui {
class ScrollBar;
}

class ScrollList : public sk::Component {
public:
    sk::Ref<sk::GameObject> content;  // items are its children, side by side
    sk::Ref<sk::ui::ScrollBar> bar;
    float window = 1000.0f;  // width of the visible window, reference pixels, centred on this object
    float span = 0.0f;       // width of the whole row

    void Start() override;
    void Place(float value);
};
