// The steps of a script, checked and typed when the script is read, so a run only fails on what the game
// shows (an object missing, an expectation not met), never on a misspelt word several minutes in.
#pragma once
#include <glm/glm.hpp>

#include <functional>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "platform/core/Result.h"
#include "platform/input/Input.h"

namespace app::steps {

struct Wait {
    int frames = 0;
    double seconds = 0.0;  // of the run's unscaled clock
};

enum class Phase { Down, Move, Up };
struct Touch {
    Phase phase;
    int finger;
    glm::vec2 at;  // not used by Up
};
struct Pointer {
    Phase phase;
    glm::vec2 at;
};

enum class KeyAction { Down, Up, Press };
struct Key {
    KeyAction action;
    sk::Key key;
};

struct Axis {
    std::string name;
    std::optional<float> value;  // nothing: back to the keys
};

struct Tilt {
    glm::vec3 g;
};

struct Load {
    std::string scene;
};

struct Activate {
    std::string object;
    bool active;
};

struct Message {
    std::string object;
    std::string method;
    std::string text;
};

// press, release and click: the primary pointer at the centre of a named UI object.
enum class UiAction { Press, Release, Click };
struct UiTouch {
    UiAction action;
    std::string object;
};

struct ExpectScene {
    std::string name;
};
struct ExpectActive {
    std::string object;
    bool active;
};
struct ExpectSetting {
    std::string key;
    std::string value;
};
struct ExpectText {
    std::string object;
    std::string value;
};
enum class Op { Equal, NotEqual, Less, LessOrEqual, Greater, GreaterOrEqual };
struct ExpectValue {
    std::string name;
    Op op;
    std::string opText;
    std::string value;
    std::optional<double> number;  // nothing: a text, compared with == or !=
};

struct Print {
    std::string name;
};
struct Set {
    std::string name;
    std::function<void()> assign;  // the value, already checked against the named value's kind
};

using Action = std::variant<Wait, Touch, Pointer, Key, Axis, Tilt, Load, Activate, Message, UiTouch,
                            ExpectScene, ExpectActive, ExpectSetting, ExpectText, ExpectValue, Print, Set>;

// One line's words (after the verb) as a typed step, or what is wrong with them.
sk::Result<Action> Parse(const std::string& verb, const std::vector<std::string>& args);

}  // namespace app::steps
