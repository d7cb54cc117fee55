// Each verb's words turned into its typed step: counts, numbers, names and choices are all checked here.
#include <cstdint>
#include <map>

#include "app/Checked.h"
#include "app/ScriptSteps.h"
#include "app/ScriptValues.h"
#include "app/UserText.h"

namespace app::steps {
namespace {

using Args = std::vector<std::string>;

sk::Failure Expected(const std::string& what, const std::string& found) {
    return sk::Fail("expected " + what + ", found " + Echo(found));
}

// Empty in two cases that callers do not tell apart: the text is no number, or Checked gives
// nothing for T.
template <class T>
std::optional<T> NumberAs(const std::string& text) {
    const auto value = ParseNumber(text);
    return value ? Checked<T>(*value) : std::nullopt;
}

// The optional and the bool must be tested apart: `!active` in the callers means the word was
// neither, while a valid "false" is a filled optional.
std::optional<bool> TrueOrFalse(const std::string& text) {
    if (text == "true") return true;
    if (text == "false") return false;
    return std::nullopt;
}

// Reads a[first] and a[first + 1] without looking at the size, so callers check their word count
// first: touch passes 2 once it has four words, pointer passes 1 once it has three.
sk::Result<glm::vec2> Position(const Args& a, size_t first) {
    glm::vec2 at;
    for (int i = 0; i < 2; ++i) {
        const auto v = NumberAs<float>(a[first + i]);
        if (!v) return Expected("a screen position in pixels", a[first + i]);
        at[i] = *v;
    }
    return at;
}

// One field of Wait carries the amount and the other stays zero: "wait 30 frames" gives {30, 0.0}
// and "wait 1.5" gives {0, 1.5}. The second word is checked before the number, so "wait x seconds"
// complains about "seconds".
sk::Result<Action> ParseWait(const Args& a) {
    const auto amount = ParseNumber(a[0]);
    if (a.size() == 2) {
        if (a[1] != "frames") return Expected("'frames' after the number", a[1]);
        const auto frames = amount ? Checked<int>(*amount) : std::nullopt;
        if (!frames || *frames < 0) return Expected("a whole number of frames from 0 to 2147483647", a[0]);
        return Action(Wait{*frames, 0.0});
    }
    if (!amount || *amount < 0.0) return Expected("a number of seconds from 0 up", a[0]);
    return Action(Wait{0, *amount});
}

std::optional<Phase> PhaseNamed(const std::string& text) {
    if (text == "down") return Phase::Down;
    if (text == "move") return Phase::Move;
    if (text == "up") return Phase::Up;
    return std::nullopt;
}

// The verb table lets two to four words through because the forms differ in length, so the exact
// count is settled here: "touch up 0" has two, "touch move 0 100 200" has four. "touch move 0 100"
// passes the table and gets the usage line here. An up carries no position.
sk::Result<Action> ParseTouch(const Args& a) {
    const auto phase = PhaseNamed(a[0]);
    if (!phase) return Expected("touch down|move|up", a[0]);
    const auto finger = NumberAs<int>(a[1]);
    if (!finger || *finger < 0) return Expected("a finger number from 0", a[1]);
    if (*phase == Phase::Up) {
        if (a.size() != 2) return sk::Fail("usage: touch up FINGER");
        return Action(Touch{*phase, *finger, {}});
    }
    if (a.size() != 4) return sk::Fail("usage: touch down|move FINGER X Y");
    auto at = Position(a, 2);
    if (!at) return sk::Fail(at.Error());
    return Action(Touch{*phase, *finger, *at});
}

// As with touch, the table's range of one to three words is narrowed here by phase: up takes one
// word, down and move take three, and two is wrong for both.
sk::Result<Action> ParsePointer(const Args& a) {
    const auto phase = PhaseNamed(a[0]);
    if (!phase) return Expected("pointer down|move|up", a[0]);
    if (*phase == Phase::Up) {
        if (a.size() != 1) return sk::Fail("usage: pointer up");
        return Action(Pointer{*phase, {}});
    }
    if (a.size() != 3) return sk::Fail("usage: pointer down|move X Y");
    auto at = Position(a, 1);
    if (!at) return sk::Fail(at.Error());
    return Action(Pointer{*phase, *at});
}

sk::Result<Action> ParseKey(const Args& a) {
    static const std::map<std::string, KeyAction> actions = {
        {"down", KeyAction::Down}, {"up", KeyAction::Up}, {"press", KeyAction::Press}};
    const auto action = actions.find(a[0]);
    if (action == actions.end()) return Expected("key down|up|press", a[0]);
    const sk::Key key = sk::KeyFromName(a[1]);
    if (key == sk::Key::Unknown) return Expected("a key name (A, 0, Up, PageUp, Escape, Space ...)", a[1]);
    return Action(Key{action->second, key});
}

// "off" becomes an empty optional, which keeps it distinct from an axis held at 0. The axis name
// itself is taken as written.
sk::Result<Action> ParseAxis(const Args& a) {
    if (a[1] == "off") return Action(Axis{a[0], std::nullopt});
    const auto value = NumberAs<float>(a[1]);
    if (!value) return Expected("an axis value or 'off'", a[1]);
    return Action(Axis{a[0], *value});
}

sk::Result<Action> ParseTilt(const Args& a) {
    glm::vec3 g;
    for (int i = 0; i < 3; ++i) {
        const auto v = NumberAs<float>(a[i]);
        if (!v) return Expected("three numbers (x y z in g)", a[i]);
        g[i] = *v;
    }
    return Action(Tilt{g});
}

sk::Result<Action> ParseActivate(const Args& a) {
    const auto active = TrueOrFalse(a[1]);
    if (!active) return Expected("true or false", a[1]);
    return Action(Activate{a[0], *active});
}

// Words from the third on are joined with single spaces: "message Plane Say hello there" gives the
// text "hello there". With only an object and a method the text is empty, which is accepted.
sk::Result<Action> ParseMessage(const Args& a) {
    std::string text;
    for (size_t i = 2; i < a.size(); ++i) text += (i > 2 ? " " : "") + a[i];
    return Action(Message{a[0], a[1], text});
}

// The caller builds the step first and gets it back only when the name is known, so a misspelled
// name fails at parsing and not when the step runs.
sk::Result<Action> ValueNamed(const std::string& name, Action step) {
    if (!IsScriptValueName(name))
        return Expected("a named value (scene, frame, sliderVal, setting:KEY ...)", name);
    return step;
}

std::optional<Op> OpNamed(const std::string& text) {
    static const std::map<std::string, Op> ops = {{"==", Op::Equal},  {"!=", Op::NotEqual},
                                                  {"<", Op::Less},    {"<=", Op::LessOrEqual},
                                                  {">", Op::Greater}, {">=", Op::GreaterOrEqual}};
    const auto op = ops.find(text);
    return op == ops.end() ? std::nullopt : std::optional<Op>(op->second);
}

sk::Result<Action> ParseExpect(const Args& a) {
    const std::string& what = a[0];
    // Words after the kind, so "expect value frame >= 10" has four arguments but a count of 3.
    // Each branch checks it before reading past a[1], since the table only promises two to four
    // words.
    const size_t count = a.size() - 1;
    if (what == "scene") {
        if (count != 1) return sk::Fail("usage: expect scene NAME");
        return Action(ExpectScene{a[1]});
    }
    if (what == "active") {
        if (count != 2) return sk::Fail("usage: expect active OBJECT true|false");
        const auto active = TrueOrFalse(a[2]);
        if (!active) return Expected("true or false", a[2]);
        return Action(ExpectActive{a[1], *active});
    }
    if (what == "setting") {
        if (count != 2) return sk::Fail("usage: expect setting KEY VALUE");
        return Action(ExpectSetting{a[1], a[2]});
    }
    if (what == "text") {
        if (count != 2) return sk::Fail("usage: expect text OBJECT VALUE");
        return Action(ExpectText{a[1], a[2]});
    }
    if (what == "value") {
        if (count != 3) return sk::Fail("usage: expect value NAME OP VALUE");
        const auto op = OpNamed(a[2]);
        if (!op) return Expected("==, !=, <, <=, > or >=", a[2]);
        const auto number = ParseNumber(a[3]);
        // Ordering needs a number, but == and != also take plain text: "expect value scene ==
        // Menu" is accepted with `number` empty and the word kept in the step, while "expect value
        // scene < Menu" is refused.
        if (!number && *op != Op::Equal && *op != Op::NotEqual)
            return Expected("a number to compare with", a[3]);
        return ValueNamed(a[1], ExpectValue{a[1], *op, a[2], a[3], number});
    }
    return Expected("expect scene|active|setting|text|value", what);
}

sk::Result<Action> ParseSet(const Args& a) {
    // A name can be known and still not settable: an entry without a parse function gets the same
    // error as a missing one. The step keeps what parse made of the text.
    const auto value = ScriptValues().find(a[0]);
    if (value == ScriptValues().end() || !value->second.parse)
        return Expected("a value that can be set", a[0]);
    auto assign = value->second.parse(a[1]);
    if (!assign) return Expected(std::string(value->second.kind) + " for " + a[0], a[1]);
    return Action(Set{a[0], std::move(*assign)});
}

// Both limits are inclusive and count the words after the verb. `parse` is a plain function
// pointer, so a lambda in the table cannot capture anything.
struct Verb {
    size_t minArgs;
    size_t maxArgs;
    const char* usage;
    sk::Result<Action> (*parse)(const Args&);
};

// Each minArgs must cover the words its parser reads unchecked: ParseSet reads a[1], so "set"
// needs 2. For verbs with several forms, the range spans the shortest to the longest and the
// parser narrows it.
const std::map<std::string, Verb>& Verbs() {
    static const std::map<std::string, Verb> verbs = {
        {"wait", {1, 2, "wait SECONDS | wait N frames", ParseWait}},
        {"touch", {2, 4, "touch down|move FINGER X Y | touch up FINGER", ParseTouch}},
        {"pointer", {1, 3, "pointer down|move X Y | pointer up", ParsePointer}},
        {"key", {2, 2, "key down|up|press NAME", ParseKey}},
        {"axis", {2, 2, "axis NAME VALUE|off", ParseAxis}},
        {"tilt", {3, 3, "tilt X Y Z", ParseTilt}},
        {"load", {1, 1, "load SCENE", [](const Args& a) { return sk::Result<Action>(Load{a[0]}); }}},
        {"activate", {2, 2, "activate OBJECT true|false", ParseActivate}},
        {"message", {2, SIZE_MAX, "message OBJECT METHOD [TEXT...]", ParseMessage}},
        {"expect", {2, 4, "expect scene|active|setting|text|value ...", ParseExpect}},
        {"print", {1, 1, "print NAME", [](const Args& a) { return ValueNamed(a[0], Print{a[0]}); }}},
        {"set", {2, 2, "set NAME VALUE", ParseSet}},
        {"press",
         {1, 1, "press OBJECT",
          [](const Args& a) {
              // This acts on a named object; pressing a key is the "press" choice of the "key"
              // verb.
              return sk::Result<Action>(UiTouch{UiAction::Press, a[0]});
          }}},
        {"release",
         {1, 1, "release OBJECT",
          [](const Args& a) {
              return sk::Result<Action>(UiTouch{UiAction::Release, a[0]});
          }}},
        {"click",
         {1, 1, "click OBJECT",
          [](const Args& a) {
              return sk::Result<Action>(UiTouch{UiAction::Click, a[0]});
          }}},
    };
    return verbs;
}

}  // namespace

// Errors come in a fixed order: unknown verb, wrong word count, then whatever the verb's parser
// finds. The count check must come before the call because the parsers index their words directly:
// a bare "wait" stops here with its usage line, before ParseWait would read a[0].
sk::Result<Action> Parse(const std::string& verb, const std::vector<std::string>& args) {
    const auto found = Verbs().find(verb);
    if (found == Verbs().end()) return sk::Fail("unknown step " + Echo(verb));
    const Verb& v = found->second;
    if (args.size() < v.minArgs || args.size() > v.maxArgs) return sk::Fail(std::string("usage: ") + v.usage);
    return v.parse(args);
}

}  // namespace app::steps
