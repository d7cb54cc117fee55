// The verbs of the script format and the named values scripts can read and set.
#include <cmath>
#include <cstdlib>
#include <nlohmann/json.hpp>

#include "platform/core/Log.h"

#include "app/FlightTrace.h"
#include "app/Runtime.h"
#include "app/ScriptRunner.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/gui/RectTransform.h"
#include "platform/gui/Text.h"
#include "platform/input/ScriptedInput.h"
#include "platform/storage/SettingsStore.h"
#include "state/StaticVariables.h"

namespace app {
namespace {

std::optional<double> Number(const std::string& text) {
    char* end = nullptr;
    const double value = std::strtod(text.c_str(), &end);
    if (text.empty() || *end != '\0' || !std::isfinite(value)) return std::nullopt;
    return value;
}

std::optional<glm::vec2> Point(ScriptContext& c, size_t first) {
    const auto x = Number(c.step.args.at(first));
    const auto y = Number(c.step.args.at(first + 1));
    if (!x || !y) {
        c.failure = "a screen position must be two numbers, not '" + c.step.args[first] + " " + c.step.args[first + 1] + "'";
        return std::nullopt;
    }
    return glm::vec2(static_cast<float>(*x), static_cast<float>(*y));
}

sk::ScriptedInput* Scripted(ScriptContext& c) {
    sk::ScriptedInput* input = c.runtime.Scripted();
    if (!input) c.failure = "input steps need the scripted input source";
    return input;
}

void Wait(ScriptContext& c) {
    const auto amount = Number(c.step.args[0]);
    const bool frames = c.step.args.size() > 1 && c.step.args[1] == "frames";
    if (!amount || *amount < 0 || (c.step.args.size() > 1 && !frames)) {
        c.failure = "usage: wait SECONDS | wait N frames";
        return;
    }
    // Seconds are the run's unscaled seconds (a paused game does not stall the script), measured on its
    // clock: fixed 1/60 s frames headless, real time in a window.
    if (frames)
        c.waitFrames = static_cast<int>(std::lround(*amount));
    else
        c.waitSeconds = *amount;
}

void TouchStep(ScriptContext& c) {
    sk::ScriptedInput* input = Scripted(c);
    if (!input) return;
    const std::string& phase = c.step.args[0];
    const auto finger = Number(c.step.args[1]);
    if (!finger) return c.Fail("a finger number", "'" + c.step.args[1] + "'");
    const int id = static_cast<int>(*finger);
    if (phase == "up") return input->TouchEnd(id);
    if (c.step.args.size() < 4) return c.Fail("touch down|move FINGER X Y", "too few numbers");
    const auto p = Point(c, 2);
    if (!p) return;
    if (phase == "down") return input->TouchBegin(id, *p);
    if (phase == "move") return input->TouchMove(id, *p);
    c.Fail("touch down|move|up", "'" + phase + "'");
}

void PointerStep(ScriptContext& c) {
    sk::ScriptedInput* input = Scripted(c);
    if (!input) return;
    const std::string& phase = c.step.args[0];
    if (phase == "up") return input->PointerUp();
    if (c.step.args.size() < 3) return c.Fail("pointer down|move X Y", "too few numbers");
    const auto p = Point(c, 1);
    if (!p) return;
    if (phase == "down") return input->PointerDown(*p);
    if (phase == "move") return input->PointerMove(*p);
    c.Fail("pointer down|move|up", "'" + phase + "'");
}

void KeyStep(ScriptContext& c) {
    sk::ScriptedInput* input = Scripted(c);
    if (!input) return;
    const sk::Key key = sk::KeyFromName(c.step.args[1]);
    if (key == sk::Key::Unknown) return c.Fail("a key name", "'" + c.step.args[1] + "'");
    const std::string& action = c.step.args[0];
    if (action == "down") return input->KeyDown(key);
    if (action == "up") return input->KeyUp(key);
    if (action == "press") {
        input->KeyDown(key);
        input->KeyUp(key);
        return;
    }
    c.Fail("key down|up|press", "'" + action + "'");
}

void AxisStep(ScriptContext& c) {
    sk::ScriptedInput* input = Scripted(c);
    if (!input) return;
    if (c.step.args[1] == "off") return input->ClearAxis(c.step.args[0]);
    const auto value = Number(c.step.args[1]);
    if (!value) return c.Fail("an axis value or 'off'", "'" + c.step.args[1] + "'");
    input->SetAxis(c.step.args[0], static_cast<float>(*value));
}

void TiltStep(ScriptContext& c) {
    sk::ScriptedInput* input = Scripted(c);
    if (!input) return;
    glm::vec3 g;
    for (int i = 0; i < 3; ++i) {
        const auto v = Number(c.step.args[i]);
        if (!v) return c.Fail("three numbers (x y z in g)", "'" + c.step.args[i] + "'");
        g[i] = static_cast<float>(*v);
    }
    input->SetTilt(g);
}

void LoadStep(ScriptContext& c) {
    if (!c.runtime.Engine().LoadScene(c.step.args[0])) c.Fail("a registered scene", "'" + c.step.args[0] + "'");
}

void ActivateStep(ScriptContext& c) {
    if (c.step.args[1] != "true" && c.step.args[1] != "false") return c.Fail("activate OBJECT true|false", "'" + c.step.args[1] + "'");
    for (sk::GameObject* o : c.runtime.Engine().AllObjects()) {
        if (o->Name() != c.step.args[0]) continue;
        o->SetActive(c.step.args[1] == "true");
        return;
    }
    c.Fail("an object named '" + c.step.args[0] + "'", "none");
}

void MessageStep(ScriptContext& c) {
    std::string arg;
    for (size_t i = 2; i < c.step.args.size(); ++i) arg += (i > 2 ? " " : "") + c.step.args[i];
    c.runtime.Engine().PostMessage(c.step.args[0], c.step.args[1], arg);
}

// The screen centre of a named UI object, where press, release and click touch it.
std::optional<glm::vec2> UiCentre(ScriptContext& c, const std::string& name) {
    sk::GameObject* object = sk::GameObject::Find(name);
    if (!object) {
        c.Fail("an active UI object named '" + name + "'", "none");
        return std::nullopt;
    }
    const auto* rect = object->GetComponent<sk::ui::RectTransform>();
    const sk::Rect screen = rect ? rect->ScreenRect() : sk::Rect();
    if (!rect || screen.width <= 0.0f || screen.height <= 0.0f) {
        c.Fail("'" + name + "' to be a UI object on a canvas", rect ? "an empty rectangle" : "no RectTransform");
        return std::nullopt;
    }
    return screen.Center();
}

// Each waits until the UI has seen its touch, so a following step sees the effect.
void PressStep(ScriptContext& c) {
    sk::ScriptedInput* input = Scripted(c);
    const auto at = input ? UiCentre(c, c.step.args[0]) : std::nullopt;
    if (!at) return;
    input->PointerDown(*at);
    c.waitFrames = 1;
}

void ReleaseStep(ScriptContext& c) {
    sk::ScriptedInput* input = Scripted(c);
    const auto at = input ? UiCentre(c, c.step.args[0]) : std::nullopt;
    if (!at) return;
    input->PointerMove(*at);
    input->PointerUp();
    c.waitFrames = 1;
}

// The scripted pointer takes one press or release a frame, so the release comes a frame after the press.
void ClickStep(ScriptContext& c) {
    sk::ScriptedInput* input = Scripted(c);
    const auto at = input ? UiCentre(c, c.step.args[0]) : std::nullopt;
    if (!at) return;
    input->PointerDown(*at);
    input->PointerUp();
    c.waitFrames = 2;
}

void ExpectText(ScriptContext& c) {
    const auto& a = c.step.args;
    if (a.size() != 3) return c.Fail("expect text OBJECT VALUE", "wrong arguments");
    // The first active label of that name, else the first inactive one.
    const sk::ui::Text* label = nullptr;
    bool labelActive = false;
    for (sk::GameObject* o : c.runtime.Engine().AllObjects()) {
        const auto* text = o->Name() == a[1] ? o->GetComponent<sk::ui::Text>() : nullptr;
        if (!text || (label && (labelActive || !o->ActiveInHierarchy()))) continue;
        label = text;
        labelActive = o->ActiveInHierarchy();
    }
    if (!label) return c.Fail("a text label named '" + a[1] + "'", "none");
    if (label->text != a[2]) c.Fail("'" + a[1] + "' showing '" + a[2] + "'", "'" + label->text + "'");
}

bool Compare(double found, const std::string& op, double wanted) {
    if (op == "==") return std::abs(found - wanted) <= 1e-4 * std::max(1.0, std::abs(wanted));
    if (op == "!=") return !Compare(found, "==", wanted);
    if (op == "<") return found < wanted;
    if (op == "<=") return found <= wanted;
    if (op == ">") return found > wanted;
    if (op == ">=") return found >= wanted;
    return false;
}

void Expect(ScriptContext& c) {
    const auto& a = c.step.args;
    const std::string& what = a[0];
    if (what == "scene") {
        const std::string& found = c.runtime.Engine().ActiveSceneName();
        if (a.size() != 2) return c.Fail("expect scene NAME", "wrong arguments");
        if (found != a[1]) c.Fail("scene '" + a[1] + "'", "'" + found + "'");
    } else if (what == "active") {
        if (a.size() != 3 || (a[2] != "true" && a[2] != "false")) return c.Fail("expect active OBJECT true|false", "wrong arguments");
        bool found = false;
        for (sk::GameObject* o : c.runtime.Engine().AllObjects())
            if (o->Name() == a[1] && o->ActiveInHierarchy()) found = true;
        if (found != (a[2] == "true"))
            c.Fail("'" + a[1] + "' " + (a[2] == "true" ? "active" : "inactive or absent"),
                   found ? "active" : "inactive or absent");
    } else if (what == "setting") {
        if (a.size() != 3) return c.Fail("expect setting KEY VALUE", "wrong arguments");
        const auto found = ScriptRunner::ReadValue(c.runtime, "setting:" + a[1]);
        if (!found) return c.Fail("setting '" + a[1] + "' = '" + a[2] + "'", "no such setting");
        if (*found != a[2]) c.Fail("setting '" + a[1] + "' = '" + a[2] + "'", "'" + *found + "'");
    } else if (what == "text") {
        ExpectText(c);
    } else if (what == "value") {
        if (a.size() != 4) return c.Fail("expect value NAME OP NUMBER", "wrong arguments");
        const auto found = ScriptRunner::ReadValue(c.runtime, a[1]);
        if (!found) return c.Fail("a value named '" + a[1] + "'", "none");
        const auto wanted = Number(a[3]);
        const auto number = Number(*found);
        if (!wanted && (a[2] == "==" || a[2] == "!=")) {  // a text value: flightState, scene ...
            if ((*found == a[3]) != (a[2] == "==")) c.Fail(a[1] + " " + a[2] + " " + a[3], *found);
            return;
        }
        if (!wanted) return c.Fail("a number to compare with", "'" + a[3] + "'");
        if (!number) return c.Fail(a[1] + " " + a[2] + " " + a[3], "'" + *found + "'");
        if (!Compare(*number, a[2], *wanted)) c.Fail(a[1] + " " + a[2] + " " + a[3], *found);
    } else {
        c.Fail("expect scene|active|setting|value ...", "'" + what + "'");
    }
}

void Print(ScriptContext& c) {
    const auto value = ScriptRunner::ReadValue(c.runtime, c.step.args[0]);
    if (!value) return c.Fail("a value named '" + c.step.args[0] + "'", "none");
    std::printf("%s = %s\n", c.step.args[0].c_str(), value->c_str());
    std::fflush(stdout);
}

void Set(ScriptContext& c) {
    auto it = ScriptRunner::Values().find(c.step.args[0]);
    if (it == ScriptRunner::Values().end() || !it->second.set) return c.Fail("a settable value", "'" + c.step.args[0] + "'");
    if (!it->second.set(c.step.args[1])) c.Fail("a valid value for " + c.step.args[0], "'" + c.step.args[1] + "'");
}

std::string Text(double v) {
    std::string s = fmt::format("{:.4f}", v);
    while (s.size() > 1 && s.back() == '0') s.pop_back();
    if (s.back() == '.') s.pop_back();
    return s;
}

ScriptValue FloatVar(float& var) {
    return {[&var] { return Text(var); },
            [&var](const std::string& t) {
                const auto v = Number(t);
                if (v) var = static_cast<float>(*v);
                return v.has_value();
            }};
}
ScriptValue IntVar(int& var) {
    return {[&var] { return std::to_string(var); },
            [&var](const std::string& t) {
                const auto v = Number(t);
                if (v) var = static_cast<int>(*v);
                return v.has_value();
            }};
}
ScriptValue BoolVar(bool& var) {
    return {[&var] { return std::string(var ? "true" : "false"); },
            [&var](const std::string& t) {
                if (t != "true" && t != "false") return false;
                var = t == "true";
                return true;
            }};
}
// A value of the flight recorder's current sample ("height", "thrust", "speed", "state").
ScriptValue FlightValue(const std::string& field) {
    return {[field]() -> std::string {
                const auto sample = FlightTrace::Sample();
                if (!sample) return "no plane";
                const auto& v = (*sample)[field];
                return v.is_string() ? v.get<std::string>() : Text(v.get<double>());
            },
            {}};
}

ScriptValue TextVar(std::string& var) {
    return {[&var] { return var; }, [&var](const std::string& t) { var = t; return true; }};
}

}  // namespace

std::map<std::string, StepVerb>& ScriptRunner::Verbs() {
    static std::map<std::string, StepVerb> verbs = {
        {"wait", {1, 2, "wait SECONDS | wait N frames", Wait}},
        {"touch", {2, 4, "touch down|move FINGER X Y | touch up FINGER", TouchStep}},
        {"pointer", {1, 3, "pointer down|move X Y | pointer up", PointerStep}},
        {"key", {2, 2, "key down|up|press NAME", KeyStep}},
        {"axis", {2, 2, "axis NAME VALUE|off", AxisStep}},
        {"tilt", {3, 3, "tilt X Y Z", TiltStep}},
        {"load", {1, 1, "load SCENE", LoadStep}},
        {"activate", {2, 2, "activate OBJECT true|false", ActivateStep}},
        {"message", {2, -1, "message OBJECT METHOD [TEXT...]", MessageStep}},
        {"expect", {2, 4, "expect scene NAME | active OBJECT true|false | setting KEY VALUE | value NAME OP N", Expect}},
        {"print", {1, 1, "print NAME", Print}},
        {"set", {2, 2, "set NAME VALUE", Set}},
        {"press", {1, 1, "press OBJECT", PressStep}},
        {"release", {1, 1, "release OBJECT", ReleaseStep}},
        {"click", {1, 1, "click OBJECT", ClickStep}},
    };
    return verbs;
}

std::map<std::string, ScriptValue>& ScriptRunner::Values() {
    static std::map<std::string, ScriptValue> values = {
        {"scene", {[] { return sk::Engine::Current().ActiveSceneName(); }, {}}},
        {"frame", {[] { return std::to_string(sk::Time::FrameCount()); }, {}}},
        {"time", {[] { return Text(sk::Time::GameTime()); }, {}}},
        {"timeScale", {[] { return Text(sk::Time::TimeScale()); },
                       [](const std::string& t) {
                           const auto v = Number(t);
                           if (v) sk::Time::SetTimeScale(static_cast<float>(*v));
                           return v.has_value();
                       }}},
        {"sliderVal", FloatVar(StaticVariables::sliderVal)},
        {"extraForce", FloatVar(StaticVariables::extraForce)},
        {"forMobile", BoolVar(StaticVariables::forMobile)},
        {"slidercanMove", BoolVar(StaticVariables::slidercanMove)},
        {"soundOff", BoolVar(StaticVariables::soundOff)},
        {"selectedFlight", IntVar(StaticVariables::selectedFlight)},
        {"selectedLevel", IntVar(StaticVariables::selectedLevel)},
        {"totalScore", IntVar(StaticVariables::totalScore)},
        {"unlockedLevels", IntVar(StaticVariables::unlockedLevels)},
        {"tutoShown", TextVar(StaticVariables::tutoShown)},
        {"height", FlightValue("height")},
        {"thrust", FlightValue("thrust")},
        {"speed", FlightValue("speed")},
        {"flightState", FlightValue("state")},
    };
    return values;
}

std::optional<std::string> ScriptRunner::ReadValue(Runtime& runtime, const std::string& name) {
    if (name.rfind("setting:", 0) == 0) {
        const std::string key = name.substr(8);
        const nlohmann::json all = runtime.Store().ToJson();
        if (!all.contains(key)) return std::nullopt;
        const auto& v = all[key];
        return v.is_string() ? v.get<std::string>() : v.dump();
    }
    auto it = Values().find(name);
    if (it == Values().end()) return std::nullopt;
    return it->second.get();
}

}  // namespace app
