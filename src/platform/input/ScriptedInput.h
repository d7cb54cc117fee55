// Input driven by scripts and tests: touches, pointer, keys, axes and tilt set by calls, applied to the
// state at the next poll. Key-driven axes ramp like a keyboard; a set axis overrides them until cleared.
#pragma once
#include <deque>
#include <optional>
#include <string>

#include "platform/input/AxisRamp.h"
#include "platform/input/InputSource.h"

namespace sk {

class ScriptedInput : public InputSource {
public:
    void Poll(InputState& state, float deltaSeconds) override;

    void TouchBegin(int fingerId, glm::vec2 position);
    void TouchMove(int fingerId, glm::vec2 position);
    void TouchEnd(int fingerId);
    // The primary pointer: mouse button 0 and touch 0 together.
    void PointerDown(glm::vec2 position);
    void PointerMove(glm::vec2 position);
    void PointerUp();
    void KeyDown(Key key);
    void KeyUp(Key key);
    void SetAxis(const std::string& name, float value);
    void ClearAxis(const std::string& name);
    void SetTilt(glm::vec3 acceleration) { tilt_ = acceleration; }
    void PressBack() { backPending_ = true; }

private:
    struct TouchEvent {
        enum Kind { Begin, Move, End } kind;
        int fingerId;
        glm::vec2 position;
        bool mouse = false;
    };
    std::deque<TouchEvent> touchEvents_;
    std::deque<std::pair<Key, bool>> keyEvents_;
    std::map<std::string, float> axisOverrides_;
    std::optional<glm::vec3> tilt_;
    bool backPending_ = false;
    AxisRamp ramp_;
};

}  // namespace sk
