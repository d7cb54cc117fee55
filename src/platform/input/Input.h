// Player input as the game reads it: touches with phases, the primary pointer, keys, the axes
// "Horizontal" and "Vertical", the accelerometer and the back key. A source (scripted in headless runs,
// SDL in a window) feeds one InputState per frame; the mouse arrives as touch 0 too, so touch paths are
// the desktop paths.
#pragma once
#include <glm/glm.hpp>

#include <map>
#include <set>
#include <string>
#include <vector>

namespace sk {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    glm::vec2 position{0.0f};  // screen pixels, origin bottom-left
    glm::vec2 deltaPosition{0.0f};
    TouchPhase phase = TouchPhase::Began;
    bool mouse = false;  // made by the mouse's button 0, not by a finger
};

enum class Key {
    Unknown,
    A,
    B,
    C,
    D,
    E,
    F,
    G,
    H,
    I,
    J,
    K,
    L,
    M,
    N,
    O,
    P,
    Q,
    R,
    S,
    T,
    U,
    V,
    W,
    X,
    Y,
    Z,
    Num0,
    Num1,
    Num2,
    Num3,
    Num4,
    Num5,
    Num6,
    Num7,
    Num8,
    Num9,
    Up,
    Down,
    Left,
    Right,
    Space,
    Return,
    Escape,
    Tab,
    Backspace,
    LeftShift,
    RightShift,
    PageUp,
    PageDown,
    Home,
    End,
    F1,
    F2,
    F3,
    F4,
    F5,
    F6,
    F7,
    F8,
    F9,
    F10,
    F11,
    F12
};
Key KeyFromName(const std::string& name);  // "PageUp", "a", "Escape" ...; Unknown when not a key
std::string KeyName(Key key);

struct InputState {
    std::vector<Touch> touches;
    glm::vec2 mousePosition{0.0f};
    bool mouseHeld[3] = {false, false, false};
    bool mouseDown[3] = {false, false, false};
    bool mouseUp[3] = {false, false, false};
    std::set<Key> keysHeld, keysDown, keysUp;
    std::map<std::string, float> axes;          // "Horizontal", "Vertical", plus any a source adds
    glm::vec3 acceleration{0.0f, -0.5f, 0.0f};  // units of g; y = -0.5 is the neutral hold
    bool backPressed = false;

    // Start of a frame: one-frame flags cleared, ended touches removed, began/moved touches turn stationary.
    void BeginFrame();
};

class Input {
public:
    static InputState& State();
    static int TouchCount();
    static Touch GetTouch(int index);
    static glm::vec2 MousePosition();
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    static bool GetKey(Key key);
    static bool GetKeyDown(Key key);
    static bool GetKeyUp(Key key);
    static float GetAxis(const std::string& name);
    static glm::vec3 Acceleration();
    static bool BackPressed();
};

}  // namespace sk
