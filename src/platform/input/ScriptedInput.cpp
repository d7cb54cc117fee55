/*
 * Queues scripted touches and keys as they are requested and plays them into the input state when
 * Poll runs. Events that do not fit into the current frame stay queued in order for the next.
 * Finger 0 doubles as mouse button 0, so pointer calls and touch calls for that finger share one
 * path.
 */
#include "platform/input/ScriptedInput.h"

#include <algorithm>

namespace sk {

void ScriptedInput::TouchBegin(int fingerId, glm::vec2 position) {
    touchEvents_.push_back({TouchEvent::Begin, fingerId, position});
}
void ScriptedInput::TouchMove(int fingerId, glm::vec2 position) {
    touchEvents_.push_back({TouchEvent::Move, fingerId, position});
}
void ScriptedInput::TouchEnd(int fingerId) {
    touchEvents_.push_back({TouchEvent::End, fingerId, {}});
}
void ScriptedInput::PointerDown(glm::vec2 position) {
    touchEvents_.push_back({TouchEvent::Begin, 0, position, true});
}
void ScriptedInput::PointerMove(glm::vec2 position) {
    TouchMove(0, position);
}
void ScriptedInput::PointerUp() {
    TouchEnd(0);
}
void ScriptedInput::KeyDown(Key key) {
    keyEvents_.push_back({key, true});
}
void ScriptedInput::KeyUp(Key key) {
    keyEvents_.push_back({key, false});
}
void ScriptedInput::SetAxis(const std::string& name, float value) {
    axisOverrides_[name] = value;
}
void ScriptedInput::ClearAxis(const std::string& name) {
    axisOverrides_.erase(name);
}

void ScriptedInput::Poll(InputState& state, float dt) {
    // One begin or end per finger and frame, so a press and a release in the same step are both seen.
    std::set<int> touchedThisFrame;
    while (!touchEvents_.empty()) {
        const TouchEvent e = touchEvents_.front();
        // Begin, move and end queued together for one finger take two polls: the first applies the
        // begin and the move, the second the end. Stopping here, rather than skipping ahead, keeps
        // the order across fingers.
        if (e.kind != TouchEvent::Move && touchedThisFrame.count(e.fingerId)) break;
        touchEvents_.pop_front();
        auto it = std::find_if(state.touches.begin(), state.touches.end(),
                               [&](const Touch& t) { return t.fingerId == e.fingerId; });
        if (e.kind == TouchEvent::Begin) {
            if (it == state.touches.end()) {
                state.touches.push_back(
                    {e.fingerId, e.position, glm::vec2(0.0f), TouchPhase::Began, e.mouse});
            } else {
                // The finger is already down, so its touch is restarted instead of adding a second
                // one with the same id.
                it->phase = TouchPhase::Began;
                it->position = e.position;
                it->mouse = e.mouse;
            }
            touchedThisFrame.insert(e.fingerId);
        } else if (it != state.touches.end()) {
            if (e.kind == TouchEvent::Move) {
                // Moves add up within a frame: from x 10 to 14 to 20 gives a delta of 10.
                it->deltaPosition += e.position - it->position;
                it->position = e.position;
                // A touch that began this frame keeps that phase, or the game would miss the
                // press.
                if (it->phase != TouchPhase::Began) it->phase = TouchPhase::Moved;
            } else {
                it->phase = TouchPhase::Ended;
                touchedThisFrame.insert(e.fingerId);
            }
        }
        // Runs even when no touch matched, so moving finger 0 without a press still moves the
        // pointer.
        if (e.fingerId == 0) {
            if (e.kind == TouchEvent::Begin) {
                state.mouseHeld[0] = state.mouseDown[0] = true;
                state.mousePosition = e.position;
            } else if (e.kind == TouchEvent::Move) {
                state.mousePosition = e.position;
            } else {
                state.mouseHeld[0] = false;
                state.mouseUp[0] = true;
            }
        }
    }
    std::set<Key> keysThisFrame;
    // Allows one event per key and frame: press, release, press of one key takes three polls.
    while (!keyEvents_.empty() && !keysThisFrame.count(keyEvents_.front().first)) {
        const auto [key, down] = keyEvents_.front();
        keyEvents_.pop_front();
        keysThisFrame.insert(key);
        // A repeated press of a held key is dropped, so keysDown reports it once.
        if (down && !state.keysHeld.count(key)) {
            state.keysHeld.insert(key);
            state.keysDown.insert(key);
            if (key == Key::Escape) state.backPressed = true;
        } else if (!down && state.keysHeld.count(key)) {
            state.keysHeld.erase(key);
            state.keysUp.insert(key);
        }
    }
    // Runs after the key events, so a key pressed in this poll already moves its axis.
    ramp_.Update(state.keysHeld, dt);
    state.axes["Horizontal"] = ramp_.horizontal;
    state.axes["Vertical"] = ramp_.vertical;
    // Written last so that a scripted value wins over the ramp.
    for (const auto& [name, value] : axisOverrides_) state.axes[name] = value;
    if (tilt_) state.acceleration = *tilt_;
    if (backPending_) state.backPressed = true;
    // A requested back press lasts for one poll.
    backPending_ = false;
}

}  // namespace sk
