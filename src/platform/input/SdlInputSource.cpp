/*
 * Feeds one frame of SDL input into an InputState. Poll moves SDL's queued events to a queue of
 * its own, forgets what changed last frame, applies events from the front until one is refused,
 * and then computes axes and tilt. An event is refused when its button, touch or key has already
 * changed this frame; it stays at the front for the next Poll, and those behind it wait too, so
 * order is kept. Key holders, finger ids and open controllers live in Impl and carry over from
 * frame to frame.
 */
#include "platform/input/SdlInputSource.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <deque>
#include <map>
#include <set>
#include <utility>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Screen.h"
#include "platform/input/AxisRamp.h"
#include "platform/input/Tilt.h"

namespace sk {

namespace {

// Who holds a key down: the keyboard, or a controller by its joystick instance id (never negative).
constexpr int kKeyboard = -1;

// The three ranges map by offset, so Key must list A to Z, Num0 to Num9 and F1 to F12 without gaps
// and in SDL's order: SDLK_c is two past SDLK_a and becomes Key::A + 2.
Key KeyFromSdl(SDL_Keycode code) {
    if (code >= SDLK_a && code <= SDLK_z) return static_cast<Key>(static_cast<int>(Key::A) + (code - SDLK_a));
    if (code >= SDLK_0 && code <= SDLK_9)
        return static_cast<Key>(static_cast<int>(Key::Num0) + (code - SDLK_0));
    if (code >= SDLK_F1 && code <= SDLK_F12)
        return static_cast<Key>(static_cast<int>(Key::F1) + (code - SDLK_F1));
    switch (code) {
        case SDLK_UP:
            return Key::Up;
        case SDLK_DOWN:
            return Key::Down;
        case SDLK_LEFT:
            return Key::Left;
        case SDLK_RIGHT:
            return Key::Right;
        case SDLK_SPACE:
            return Key::Space;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            return Key::Return;
        case SDLK_ESCAPE:
        case SDLK_AC_BACK:
            return Key::Escape;  // the phone's back key reads as Escape, like a desktop's
        case SDLK_TAB:
            return Key::Tab;
        case SDLK_BACKSPACE:
            return Key::Backspace;
        case SDLK_LSHIFT:
            return Key::LeftShift;
        case SDLK_RSHIFT:
            return Key::RightShift;
        case SDLK_PAGEUP:
            return Key::PageUp;
        case SDLK_PAGEDOWN:
            return Key::PageDown;
        case SDLK_HOME:
            return Key::Home;
        case SDLK_END:
            return Key::End;
        default:
            return Key::Unknown;
    }
}

// Buttons become ordinary keys, so a controller and the keyboard meet in ApplyKey and can hold the
// same key together. Unlisted buttons give Unknown, which ApplyKey drops.
Key KeyFromButton(Uint8 button) {
    switch (button) {
        case SDL_CONTROLLER_BUTTON_A:
            return Key::Space;
        case SDL_CONTROLLER_BUTTON_B:
            return Key::Escape;
        case SDL_CONTROLLER_BUTTON_START:
            return Key::Return;
        case SDL_CONTROLLER_BUTTON_DPAD_UP:
            return Key::Up;
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
            return Key::Down;
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
            return Key::Left;
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
            return Key::Right;
        default:
            return Key::Unknown;
    }
}

// The game's button numbers: 0 left, 1 right, 2 middle; -1 for any other.
int MouseButtonIndex(Uint8 button) {
    switch (button) {
        case SDL_BUTTON_LEFT:
            return 0;
        case SDL_BUTTON_RIGHT:
            return 1;
        case SDL_BUTTON_MIDDLE:
            return 2;
        default:
            return -1;
    }
}

// An orientation SDL doesn't know ends in the default and counts as portrait, for which
// TiltFromSensor leaves the axes unturned.
DeviceOrientation CurrentOrientation() {
    switch (SDL_GetDisplayOrientation(0)) {
        case SDL_ORIENTATION_LANDSCAPE:
            return DeviceOrientation::Landscape;
        case SDL_ORIENTATION_LANDSCAPE_FLIPPED:
            return DeviceOrientation::LandscapeFlipped;
        case SDL_ORIENTATION_PORTRAIT_FLIPPED:
            return DeviceOrientation::PortraitFlipped;
        default:
            return DeviceOrientation::Portrait;
    }
}

// Sint16 reaches -32768, and -32768 / 32767 lies just below -1; the clamp keeps the result inside
// -1..1.
float AxisUnit(Sint16 value) {
    return std::clamp(static_cast<float>(value) / 32767.0f, -1.0f, 1.0f);
}

// A radial dead zone, rescaled so the stick still sweeps the full 0..1 just past it.
glm::vec2 DeadZoned(glm::vec2 raw, float deadZone) {
    const float length = glm::length(raw);
    // The second test matters for a dead zone below zero, where a centred stick would otherwise go
    // on to a division by its zero length.
    if (length <= deadZone || length <= 0.0f) return glm::vec2(0.0f);
    // With a dead zone of 0.15, a length of 0.575 becomes 0.425 / 0.85 = 0.5. The cap at 1 is for
    // corners, where the raw length can exceed 1.
    const float scaled = std::min(1.0f, (length - deadZone) / (1.0f - deadZone));
    return raw * (scaled / length);
}

// Keeps the sign of the winner. On a tie the first argument wins, so a keyboard at -1 beats a
// stick at +1 in UpdateAxes.
float LargerMagnitude(float a, float b) {
    return std::abs(b) > std::abs(a) ? b : a;
}

Touch* FindTouch(InputState& state, int fingerId) {
    for (Touch& t : state.touches)
        if (t.fingerId == fingerId) return &t;
    return nullptr;
}

// SDL_GetError is read here, so call this straight after the SDL call that failed, before another
// one can replace the message.
void LogOnce(bool& logged, const char* what) {
    if (logged) return;
    logged = true;
    log::Warn("{} unavailable ({}); carrying on without", what, SDL_GetError());
}

}  // namespace

struct SdlInputSource::Impl {
    SdlInputSettings settings;
    // The three flags record which subsystems Start brought up, so that Stop gives back just
    // those.
    bool eventsUp = false;
    bool controllersUp = false;
    bool sensorUp = false;
    SDL_Sensor* accelerometer = nullptr;
    std::map<SDL_JoystickID, SDL_GameController*> controllers;
    std::map<std::pair<SDL_TouchID, SDL_FingerID>, int> fingers;  // SDL's finger -> the game's id
    // A key is held while its set is not empty. With Space down on the keyboard and A down on a
    // controller the set has two members, and the key goes up when the second one leaves. Empty
    // sets stay in the map.
    std::map<Key, std::set<int>> holders;
    std::deque<SDL_Event> pending;  // taken from SDL, not yet applied (split over frames)
    AxisRamp ramp;

    // What changed this frame; a second change of the same thing waits for the next frame.
    std::set<int> touchesChanged;
    std::set<int> buttonsChanged;
    std::set<Key> keysChanged;

    void Start();
    void Stop();
    // The functions returning bool answer true when the event is used up, ignored ones included,
    // and false to get it again next frame. A false must come before any change to the state,
    // because the same event is applied afresh.
    bool Apply(const SDL_Event& e, InputState& state);
    bool ApplyMouseButton(const SDL_MouseButtonEvent& e, InputState& state);
    bool ApplyFinger(const SDL_TouchFingerEvent& e, InputState& state);
    bool ApplyKey(Key key, int holder, bool down, InputState& state);
    void ApplyWindowEvent(const SDL_WindowEvent& e, InputState& state);
    void OpenController(int deviceIndex);
    void CloseController(SDL_JoystickID id, InputState& state);
    void ReleaseEverything(InputState& state);
    void UpdateAxes(InputState& state, float dt);

    void BeginTouch(InputState& state, int id, glm::vec2 position);
    void MoveTouch(InputState& state, int id, glm::vec2 position);
    void EndTouch(InputState& state, int id, TouchPhase phase);
    int FreeFingerId(const InputState& state) const;
};

// ---- start and stop -------------------------------------------------------------------------------

void SdlInputSource::Impl::Start() {
    // Once per process: a missing SDL subsystem is a fact of the machine, not of one run.
    static bool eventsLogged = false, controllersLogged = false, sensorLogged = false;
    // SDL_InitSubSystem returns 0 on success. A failure leaves its flag false and the other
    // subsystems are still tried.
    eventsUp = SDL_InitSubSystem(SDL_INIT_EVENTS) == 0;
    if (!eventsUp) LogOnce(eventsLogged, "SDL events");
    if (settings.useControllers) {
        // Controllers already plugged in announce themselves as added devices on the first poll.
        controllersUp = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
        if (!controllersUp) LogOnce(controllersLogged, "game controllers");
    }
    if (settings.useSensor) {
        sensorUp = SDL_InitSubSystem(SDL_INIT_SENSOR) == 0;
        if (!sensorUp) LogOnce(sensorLogged, "sensors");
        // Stops at the first accelerometer that opens. If opening one fails, the pointer stays
        // null and the search goes on.
        for (int i = 0; sensorUp && !accelerometer && i < SDL_NumSensors(); ++i) {
            if (SDL_SensorGetDeviceType(i) == SDL_SENSOR_ACCEL) accelerometer = SDL_SensorOpen(i);
        }
        if (accelerometer) log::Info("accelerometer: {}", SDL_SensorGetName(accelerometer));
    }
}

// Devices are closed before the subsystems they belong to are shut down. Cleared pointers and
// flags make a second call do nothing.
void SdlInputSource::Impl::Stop() {
    for (auto& [id, controller] : controllers) SDL_GameControllerClose(controller);
    controllers.clear();
    if (accelerometer) SDL_SensorClose(accelerometer);
    accelerometer = nullptr;
    if (sensorUp) SDL_QuitSubSystem(SDL_INIT_SENSOR);
    if (controllersUp) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    if (eventsUp) SDL_QuitSubSystem(SDL_INIT_EVENTS);
    sensorUp = controllersUp = eventsUp = false;
}

void SdlInputSource::Impl::OpenController(int deviceIndex) {
    if (!controllersUp || !SDL_IsGameController(deviceIndex)) return;
    // SDL announces a new device by its index, but later events name it by instance id, so the map
    // is keyed by the id.
    const SDL_JoystickID id = SDL_JoystickGetDeviceInstanceID(deviceIndex);
    // SDL counts how often a device is opened, while CloseController closes it once, so a device
    // announced twice must not be opened twice.
    if (controllers.count(id)) return;
    if (SDL_GameController* controller = SDL_GameControllerOpen(deviceIndex)) {
        controllers[id] = controller;
        const char* name = SDL_GameControllerName(controller);
        log::Info("game controller connected: {}", name ? name : "unnamed");
    } else {
        log::Warn("game controller {} could not be opened: {}", deviceIndex, SDL_GetError());
    }
}

void SdlInputSource::Impl::CloseController(SDL_JoystickID id, InputState& state) {
    auto it = controllers.find(id);
    if (it == controllers.end()) return;
    // Buttons held at the moment of unplugging would otherwise stay held for ever.
    for (auto& [key, who] : holders) {
        // Skips keys this controller did not hold and keys someone else still holds; only a key
        // that loses its last holder is released.
        if (!who.erase(id) || !who.empty()) continue;
        state.keysHeld.erase(key);
        state.keysUp.insert(key);
        // A new press of this key later in the same frame now waits for the next one.
        keysChanged.insert(key);
    }
    SDL_GameControllerClose(it->second);
    controllers.erase(it);
    log::Info("game controller disconnected");
}

// ---- touches ---------------------------------------------------------------------------------------

void SdlInputSource::Impl::BeginTouch(InputState& state, int id, glm::vec2 position) {
    // An entry that already has this id is restarted instead of adding a second one, so an id
    // stays unique in the list.
    if (Touch* t = FindTouch(state, id)) {
        t->phase = TouchPhase::Began;
        t->position = position;
    } else {
        state.touches.push_back({id, position, glm::vec2(0.0f), TouchPhase::Began});
    }
    // An end of this touch in the same frame will now be refused and come back in the next.
    touchesChanged.insert(id);
}

void SdlInputSource::Impl::MoveTouch(InputState& state, int id, glm::vec2 position) {
    Touch* t = FindTouch(state, id);
    // Mouse motion with no button down ends here too, since touch 0 then has no live entry.
    if (!t || t->phase == TouchPhase::Ended || t->phase == TouchPhase::Canceled) return;
    // Several moves in one frame add up: from (10, 10) to (14, 10) to (15, 12) gives a delta of
    // (5, 2). Moves don't mark the touch as changed, so they need not wait.
    t->deltaPosition += position - t->position;
    t->position = position;
    // Began must survive a move in the same frame, or the game would miss the start of the touch.
    if (t->phase != TouchPhase::Began) t->phase = TouchPhase::Moved;
}

void SdlInputSource::Impl::EndTouch(InputState& state, int id, TouchPhase phase) {
    // The entry stays in the list with its final phase, so the game can still see how the touch
    // ended.
    if (Touch* t = FindTouch(state, id)) t->phase = phase;
    touchesChanged.insert(id);
}

// The lowest id not in use, skipping ids whose touch ended this frame and is still reported.
int SdlInputSource::Impl::FreeFingerId(const InputState& state) const {
    // Counting starts at 1 because 0 is the mouse's touch. With 1 and 3 taken, the answer is 2.
    for (int id = 1;; ++id) {
        bool used = std::any_of(state.touches.begin(), state.touches.end(),
                                [id](const Touch& t) { return t.fingerId == id; });
        for (const auto& [key, taken] : fingers) used = used || taken == id;
        if (!used) return id;
    }
}

namespace {

struct Surface {
    glm::vec2 points{0.0f};  // window size in SDL's coordinates
    glm::vec2 pixels{0.0f};  // drawable size
};

// The window an event belongs to; without one (headless tests), the screen is the window.
Surface SurfaceOf(Uint32 windowId) {
    SDL_Window* window = windowId ? SDL_GetWindowFromID(windowId) : nullptr;
    if (!window) window = SDL_GetMouseFocus();
    int w = 0, h = 0, pw = 0, ph = 0;
    if (window) {
        SDL_GetWindowSize(window, &w, &h);
        SDL_GL_GetDrawableSize(window, &pw, &ph);
    }
    // An unusable size also falls back to the screen, since ToScreen divides by the points. Points
    // equal to pixels make its scale 1.
    if (w <= 0 || h <= 0 || pw <= 0 || ph <= 0) {
        w = pw = Screen::Width();
        h = ph = Screen::Height();
    }
    return {{float(w), float(h)}, {float(pw), float(ph)}};
}

// Window points (origin top-left, y down) to screen pixels (origin bottom-left, y up).
glm::vec2 ToScreen(const Surface& s, float x, float y) {
    // In a window of 800 x 600 points with 1600 x 1200 pixels the scale is 2, so the point (100,
    // 50) becomes (200, 1100).
    const glm::vec2 scale = s.pixels / s.points;
    return {x * scale.x, s.pixels.y - y * scale.y};
}

}  // namespace

bool SdlInputSource::Impl::ApplyMouseButton(const SDL_MouseButtonEvent& e, InputState& state) {
    const int button = MouseButtonIndex(e.button);
    if (button < 0) return true;
    // Tested before anything is touched, so a refused click leaves no trace and can be applied
    // whole next frame.
    if (buttonsChanged.count(button)) return false;
    buttonsChanged.insert(button);
    const glm::vec2 position = ToScreen(SurfaceOf(e.windowID), float(e.x), float(e.y));
    const bool down = e.type == SDL_MOUSEBUTTONDOWN;
    state.mousePosition = position;
    if (down) {
        state.mouseHeld[button] = state.mouseDown[button] = true;
    } else if (state.mouseHeld[button]) {
        // A release is reported only for a button still held; ReleaseEverything may have let go of
        // it before this event came.
        state.mouseHeld[button] = false;
        state.mouseUp[button] = true;
    }
    // A finger also moves SDL's mouse; it is already a touch of its own.
    if (button == 0 && e.which != SDL_TOUCH_MOUSEID) {
        if (down) {
            BeginTouch(state, 0, position);
            // BeginTouch has just made sure the entry exists, so the pointer can't be null. The
            // flag is set each time because the entry may be a reused one.
            FindTouch(state, 0)->mouse = true;
        } else if (FindTouch(state, 0))
            EndTouch(state, 0, TouchPhase::Ended);
    }
    return true;
}

bool SdlInputSource::Impl::ApplyFinger(const SDL_TouchFingerEvent& e, InputState& state) {
    if (e.touchId == SDL_MOUSE_TOUCHID) return true;  // made up from the mouse, which is touch 0 already
    // SDL's finger ids are told apart per touch device, so the device is part of the key.
    const auto key = std::make_pair(e.touchId, e.fingerId);
    auto it = fingers.find(key);
    const Surface surface = SurfaceOf(e.windowID);
    // Finger positions arrive as fractions of the window, so they are scaled to points first: 0.5
    // across 800 points is 400.
    const glm::vec2 position = ToScreen(surface, e.x * surface.points.x, e.y * surface.points.y);
    if (e.type == SDL_FINGERDOWN) {
        const int id = it != fingers.end() ? it->second : FreeFingerId(state);
        // The new id is not stored yet, so a refused finger looks for a free one again next frame.
        if (touchesChanged.count(id)) return false;
        fingers[key] = id;
        BeginTouch(state, id, position);
        FindTouch(state, id)->mouse = false;
    } else if (it != fingers.end()) {
        const int id = it->second;
        if (e.type == SDL_FINGERMOTION) {
            MoveTouch(state, id, position);
        } else {
            // For a quick tap, the press has already marked this id, so the release waits: the
            // game sees Began in one frame and Ended in the next.
            if (touchesChanged.count(id)) return false;
            // The final position must go in before the phase, because MoveTouch ignores a touch
            // that has ended.
            MoveTouch(state, id, position);
            EndTouch(state, id, TouchPhase::Ended);
            fingers.erase(it);
        }
    }
    return true;
}

// ---- keys ------------------------------------------------------------------------------------------

bool SdlInputSource::Impl::ApplyKey(Key key, int holder, bool down, InputState& state) {
    // Counts as used up; answering false would leave the event at the front of the queue and block
    // all behind it.
    if (key == Key::Unknown) return true;
    if (keysChanged.count(key)) return false;
    std::set<int>& who = holders[key];
    // Only the change between no holder and some holder reaches the game. A second device pressing
    // a held key, or one of two letting go, changes the set alone.
    const bool wasHeld = !who.empty();
    if (down)
        who.insert(holder);
    else
        who.erase(holder);
    if (!wasHeld && !who.empty()) {
        keysChanged.insert(key);
        state.keysHeld.insert(key);
        state.keysDown.insert(key);
        if (key == Key::Escape) state.backPressed = true;
        if (key == Key::F11) Screen::SetFullScreen(!Screen::FullScreen());
    } else if (wasHeld && who.empty()) {
        keysChanged.insert(key);
        state.keysHeld.erase(key);
        state.keysUp.insert(key);
    }
    return true;
}

// Losing focus loses the releases too: let go of everything rather than leave keys stuck down.
void SdlInputSource::Impl::ReleaseEverything(InputState& state) {
    for (auto& [key, who] : holders) {
        if (who.empty()) continue;
        who.clear();
        state.keysHeld.erase(key);
        state.keysUp.insert(key);
        keysChanged.insert(key);
    }
    for (int b = 0; b < 3; ++b) {
        if (state.mouseHeld[b]) state.mouseUp[b] = true;
        state.mouseHeld[b] = false;
    }
    for (Touch& t : state.touches) {
        // A finger lifted earlier in this frame keeps its Ended and is not turned into Canceled.
        if (t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled) continue;
        EndTouch(state, t.fingerId, TouchPhase::Canceled);
    }
    // A finger still on the glass has no id from here on, so its later motion and release are
    // ignored until it is put down again.
    fingers.clear();
}

// ---- events ----------------------------------------------------------------------------------------

void SdlInputSource::Impl::ApplyWindowEvent(const SDL_WindowEvent& e, InputState& state) {
    switch (e.event) {
        case SDL_WINDOWEVENT_CLOSE:
            if (Engine::Exists()) Engine::Current().Quit();
            break;
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            if (SDL_Window* window = SDL_GetWindowFromID(e.windowID)) {
                int w = 0, h = 0;
                // Screen is given drawable pixels, the unit ToScreen produces, rather than the
                // window's points. A zero size is skipped, so the last usable one stays.
                SDL_GL_GetDrawableSize(window, &w, &h);
                if (w > 0 && h > 0) Screen::SetSize(w, h);
            }
            break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            ReleaseEverything(state);
            break;
        default:
            break;
    }
}

bool SdlInputSource::Impl::Apply(const SDL_Event& e, InputState& state) {
    switch (e.type) {
        case SDL_QUIT:
        case SDL_APP_TERMINATING:
            if (Engine::Exists()) Engine::Current().Quit();
            return true;
        case SDL_WINDOWEVENT:
            ApplyWindowEvent(e.window, state);
            return true;
        case SDL_MOUSEMOTION: {
            const glm::vec2 position =
                ToScreen(SurfaceOf(e.motion.windowID), float(e.motion.x), float(e.motion.y));
            state.mousePosition = position;
            if (e.motion.which != SDL_TOUCH_MOUSEID) MoveTouch(state, 0, position);
            return true;
        }
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            return ApplyMouseButton(e.button, state);
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
            return ApplyFinger(e.tfinger, state);
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            // A repeat that came in the same frame as its press would be refused by ApplyKey and
            // hold up the queue for nothing.
            if (e.key.repeat) return true;
            return ApplyKey(KeyFromSdl(e.key.keysym.sym), kKeyboard, e.type == SDL_KEYDOWN, state);
        case SDL_CONTROLLERDEVICEADDED:
            OpenController(e.cdevice.which);
            return true;
        case SDL_CONTROLLERDEVICEREMOVED:
            CloseController(e.cdevice.which, state);
            return true;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
            // Without this, a controller that isn't open could become a holder that
            // CloseController never removes, since it returns early for unknown ids.
            if (!controllers.count(e.cbutton.which)) return true;
            return ApplyKey(KeyFromButton(e.cbutton.button), e.cbutton.which,
                            e.type == SDL_CONTROLLERBUTTONDOWN, state);
        default:
            return true;
    }
}

void SdlInputSource::Impl::UpdateAxes(InputState& state, float dt) {
    // Runs after the events, so the ramp follows the keys as they are held at the end of this
    // frame.
    ramp.Update(state.keysHeld, dt);
    glm::vec2 stick(0.0f);
    float throttle = 0.0f, brake = 0.0f;
    for (const auto& [id, controller] : controllers) {
        // SDL's stick y grows downward; the minus makes up positive.
        const glm::vec2 raw(AxisUnit(SDL_GameControllerGetAxis(controller, SDL_CONTROLLER_AXIS_LEFTX)),
                            -AxisUnit(SDL_GameControllerGetAxis(controller, SDL_CONTROLLER_AXIS_LEFTY)));
        const glm::vec2 s = DeadZoned(raw, settings.stickDeadZone);
        // Several controllers are not summed: each axis takes the strongest deflection among them.
        stick = {LargerMagnitude(stick.x, s.x), LargerMagnitude(stick.y, s.y)};
        throttle = std::max(
            throttle, AxisUnit(SDL_GameControllerGetAxis(controller, SDL_CONTROLLER_AXIS_TRIGGERRIGHT)));
        brake =
            std::max(brake, AxisUnit(SDL_GameControllerGetAxis(controller, SDL_CONTROLLER_AXIS_TRIGGERLEFT)));
    }
    const float horizontal = LargerMagnitude(ramp.horizontal, stick.x);
    const float vertical = LargerMagnitude(ramp.vertical, stick.y);
    state.axes["Horizontal"] = horizontal;
    state.axes["Vertical"] = vertical;
    state.axes["Throttle"] = throttle;
    state.axes["Brake"] = brake;

    // SDL_SensorGetData returns 0 on success. A failed read uses the virtual tilt for this frame,
    // just as having no sensor does.
    float sample[3] = {0.0f, 0.0f, 0.0f};
    if (accelerometer && SDL_SensorGetData(accelerometer, sample, 3) == 0)
        state.acceleration = TiltFromSensor({sample[0], sample[1], sample[2]}, CurrentOrientation());
    else
        state.acceleration = VirtualTilt(horizontal, vertical, settings.virtualRollScale);
}

// ---- the source ------------------------------------------------------------------------------------

SdlInputSource::SdlInputSource(const SdlInputSettings& settings) : impl_(std::make_unique<Impl>()) {
    // The settings must be in place first, because Start reads which devices to use.
    impl_->settings = settings;
    impl_->Start();
}

SdlInputSource::~SdlInputSource() {
    impl_->Stop();
}

void SdlInputSource::Poll(InputState& state, float deltaSeconds) {
    Impl& m = *impl_;
    SDL_Event e;
    while (SDL_PollEvent(&e)) m.pending.push_back(e);
    // Clearing these lets last frame's refused event through. If Space goes down and up before one
    // Poll, that Poll applies the press and stops at the release, and the next Poll applies the
    // release.
    m.touchesChanged.clear();
    m.buttonsChanged.clear();
    m.keysChanged.clear();
    // The first event of a frame never waits, so the queue always drains.
    while (!m.pending.empty() && m.Apply(m.pending.front(), state)) m.pending.pop_front();
    m.UpdateAxes(state, deltaSeconds);
}

// Tells whether a sensor was opened, not whether its latest read worked.
bool SdlInputSource::HasAccelerometer() const {
    return impl_->accelerometer != nullptr;
}
int SdlInputSource::ControllerCount() const {
    return static_cast<int>(impl_->controllers.size());
}

}  // namespace sk
