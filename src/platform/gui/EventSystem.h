// Hit testing and pointer-event delivery for the retained UI (see PointerEvents.h for the rules). The UI
// module runs it once a frame, after input is polled and before the frame hooks.
#pragma once
#include <glm/glm.hpp>

#include <map>
#include <vector>

#include "platform/gui/PointerEvents.h"

namespace sk {
struct InputState;
}

namespace sk::ui {

class Canvas;
class Graphic;

struct RaycastResult {
    Graphic* graphic = nullptr;
    GameObject* object = nullptr;
    Canvas* canvas = nullptr;
};

class EventSystem {
public:
    // Every raycast-target graphic under a screen point, topmost first.
    static std::vector<RaycastResult> RaycastAll(glm::vec2 screen);
    static RaycastResult Raycast(glm::vec2 screen);

    // Delivers the events of this frame's touches.
    void Process(const InputState& input);
    // Whether a touch is pressing something now.
    bool IsPressing(int pointerId) const { return presses_.count(pointerId) != 0; }

private:
    struct Press {
        PointerEventData data;
        Ref<GameObject> drag;
    };
    void Began(int pointerId, glm::vec2 position);
    void Moved(Press& press, glm::vec2 position);
    void Ended(Press& press, glm::vec2 position, bool canceled);

    std::map<int, Press> presses_;
};

}  // namespace sk::ui
