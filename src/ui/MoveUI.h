// A slide-in from the left with a short hidden phase: each time its object is enabled, the element jumps
// to world x = -moveFromX and slides to its place in 0.5 s, and stays invisible for the first 0.2 s.
#pragma once
#include "platform/core/Component.h"
#include "platform/core/Routine.h"
#include "platform/gui/CanvasGroup.h"

class MoveUI : public sk::Component {
public:
    sk::Ref<sk::GameObject> movableObj;  // its own object, taken when created
    int moveFromX = 1000;
    sk::Ref<sk::ui::CanvasGroup> cGroup;  // the opacity group of its object

    void Awake() override;
    void OnEnable() override;

private:
    void MoveObject();
    sk::Routine Cutscene();
};
