/*
 * Answers the game's input queries from one shared InputState and translates between keys and
 * their names. The getters go through Input::State, which finds the state of the current input
 * module. That state is written once per frame: BeginFrame first drops what was true for one frame
 * only, then the source adds what is new. Held keys and buttons, the pointer position, the axes
 * and the tilt carry over until a source changes them.
 */
#include "platform/input/Input.h"

#include <algorithm>
#include <cctype>

#include "platform/core/Engine.h"
#include "platform/input/InputSource.h"

namespace sk {
namespace {
// Serves both directions: KeyFromName searches it by text and KeyName by key. A key added to the
// enum needs a row here, or it has no name and no text finds it.
const std::vector<std::pair<Key, const char*>>& KeyNames() {
    // Built once, on the first call, so the returned reference stays valid for later calls.
    static const std::vector<std::pair<Key, const char*>> names = {{Key::A, "A"},
                                                                   {Key::B, "B"},
                                                                   {Key::C, "C"},
                                                                   {Key::D, "D"},
                                                                   {Key::E, "E"},
                                                                   {Key::F, "F"},
                                                                   {Key::G, "G"},
                                                                   {Key::H, "H"},
                                                                   {Key::I, "I"},
                                                                   {Key::J, "J"},
                                                                   {Key::K, "K"},
                                                                   {Key::L, "L"},
                                                                   {Key::M, "M"},
                                                                   {Key::N, "N"},
                                                                   {Key::O, "O"},
                                                                   {Key::P, "P"},
                                                                   {Key::Q, "Q"},
                                                                   {Key::R, "R"},
                                                                   {Key::S, "S"},
                                                                   {Key::T, "T"},
                                                                   {Key::U, "U"},
                                                                   {Key::V, "V"},
                                                                   {Key::W, "W"},
                                                                   {Key::X, "X"},
                                                                   {Key::Y, "Y"},
                                                                   {Key::Z, "Z"},
                                                                   {Key::Num0, "0"},
                                                                   {Key::Num1, "1"},
                                                                   {Key::Num2, "2"},
                                                                   {Key::Num3, "3"},
                                                                   {Key::Num4, "4"},
                                                                   {Key::Num5, "5"},
                                                                   {Key::Num6, "6"},
                                                                   {Key::Num7, "7"},
                                                                   {Key::Num8, "8"},
                                                                   {Key::Num9, "9"},
                                                                   {Key::Up, "Up"},
                                                                   {Key::Down, "Down"},
                                                                   {Key::Left, "Left"},
                                                                   {Key::Right, "Right"},
                                                                   {Key::Space, "Space"},
                                                                   {Key::Return, "Return"},
                                                                   {Key::Escape, "Escape"},
                                                                   {Key::Tab, "Tab"},
                                                                   {Key::Backspace, "Backspace"},
                                                                   {Key::LeftShift, "LeftShift"},
                                                                   {Key::RightShift, "RightShift"},
                                                                   {Key::PageUp, "PageUp"},
                                                                   {Key::PageDown, "PageDown"},
                                                                   {Key::Home, "Home"},
                                                                   {Key::End, "End"},
                                                                   {Key::F1, "F1"},
                                                                   {Key::F2, "F2"},
                                                                   {Key::F3, "F3"},
                                                                   {Key::F4, "F4"},
                                                                   {Key::F5, "F5"},
                                                                   {Key::F6, "F6"},
                                                                   {Key::F7, "F7"},
                                                                   {Key::F8, "F8"},
                                                                   {Key::F9, "F9"},
                                                                   {Key::F10, "F10"},
                                                                   {Key::F11, "F11"},
                                                                   {Key::F12, "F12"}};
    return names;
}
std::string Lower(std::string s) {
    // The cast matters for bytes above 127: where char is signed they would be negative, which
    // std::tolower does not accept.
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}
}  // namespace

// Lowers both sides, so "pageup" and "PageUp" both match, but the whole name must fit: "Page"
// gives Unknown. Digits go by their bare character, so "0" finds Num0 while "Num0" finds nothing.
Key KeyFromName(const std::string& name) {
    const std::string wanted = Lower(name);
    for (const auto& [key, text] : KeyNames())
        if (Lower(text) == wanted) return key;
    return Key::Unknown;
}

std::string KeyName(Key key) {
    for (const auto& [k, text] : KeyNames())
        if (k == key) return text;
    // Reached for Key::Unknown, which has no row. KeyFromName turns this text back into
    // Key::Unknown, so the round trip holds.
    return "Unknown";
}

// Must run before the source writes the new frame; run afterwards, it would wipe the presses and
// releases just reported.
void InputState::BeginFrame() {
    // An ended touch stays in the list for the frame in which it ended, so the game can see that
    // phase, and goes at the start of the next.
    std::erase_if(touches, [](const Touch& t) {
        return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
    });
    for (Touch& t : touches) {
        // A resting finger may send no event at all, so stationary is the starting assumption and
        // a source overrides it when the finger moves.
        t.phase = TouchPhase::Stationary;
        // Sources may add several moves to this within a frame, so it has to start from zero.
        t.deltaPosition = glm::vec2(0.0f);
    }
    // mouseHeld is left alone: a button stays held until a source releases it.
    for (int i = 0; i < 3; ++i) mouseDown[i] = mouseUp[i] = false;
    keysDown.clear();
    keysUp.clear();
    backPressed = false;
}

// Returns a reference to the live state, so a write through it is seen by later getters in the
// same frame.
InputState& Input::State() {
    InputModule* module = InputModule::Current();
    // An engine without an input module reads a blank state of its own: nothing held, neutral tilt.
    return module ? module->State() : Engine::Current().RunState<InputState>();
}
int Input::TouchCount() {
    return static_cast<int>(State().touches.size());
}
// Returns a copy, so changing it does not affect the state. The index is a place in the list, not
// a finger id, and places shift when ended touches are removed.
Touch Input::GetTouch(int index) {
    const auto& touches = State().touches;
    // The blank touch returned here has finger id 0 and phase Began, just like a real press, so
    // keep the index below TouchCount instead of testing the result.
    if (index < 0 || index >= static_cast<int>(touches.size())) return Touch{};
    return touches[index];
}
glm::vec2 Input::MousePosition() {
    return State().mousePosition;
}
bool Input::GetMouseButton(int button) {
    // The range test comes first because the arrays hold three buttons; any other number reads as
    // not pressed.
    return button >= 0 && button < 3 && State().mouseHeld[button];
}
bool Input::GetMouseButtonDown(int button) {
    return button >= 0 && button < 3 && State().mouseDown[button];
}
bool Input::GetMouseButtonUp(int button) {
    return button >= 0 && button < 3 && State().mouseUp[button];
}
bool Input::GetKey(Key key) {
    return State().keysHeld.count(key) != 0;
}
bool Input::GetKeyDown(Key key) {
    // True only in the frame the press was reported, as BeginFrame empties this set; GetKey stays
    // true until the release.
    return State().keysDown.count(key) != 0;
}
bool Input::GetKeyUp(Key key) {
    return State().keysUp.count(key) != 0;
}
float Input::GetAxis(const std::string& name) {
    const auto& axes = State().axes;
    // Uses find rather than the index operator, so asking for an unknown axis adds no entry. Names
    // are case-sensitive, and a missing axis reads 0, the same as one at rest.
    auto it = axes.find(name);
    return it == axes.end() ? 0.0f : it->second;
}
glm::vec3 Input::Acceleration() {
    // BeginFrame does not reset this, so the last reported tilt holds until a source sets another.
    return State().acceleration;
}
bool Input::BackPressed() {
    return State().backPressed;
}

}  // namespace sk
