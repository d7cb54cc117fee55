/*
 * Gives scripts access to program state by name. A table pairs each name with a getter and, where
 * it can be set, a parser that checks a text and returns the assignment to run later. Getters look
 * at the live state on every call, and when there is no plane or session they return words saying
 * so instead of failing. Names that start with the settings prefix bypass the table and are read
 * from the runtime's store.
 */
#include "app/ScriptValues.h"

#include <nlohmann/json.hpp>

#include "app/Checked.h"
#include "app/FlightTrace.h"
#include "app/Runtime.h"
#include "app/UserText.h"
#include "missions/GameManager.h"
#include "missions/TutorialManager.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/storage/SettingsStore.h"
#include "state/StaticVariables.h"

namespace app {
namespace {

constexpr const char* kSettingPrefix = "setting:";

// Four decimals with the useless end cut off: 2.5000 becomes 2.5 and 3.0000 becomes 3. Anything
// that rounds to zero at four decimals loses its digits, so 0.00004 reads as 0.
std::string Text(double v) {
    std::string s = fmt::format("{:.4f}", v);
    while (s.size() > 1 && s.back() == '0') s.pop_back();
    // There is always a point before the decimals, so the loop above cannot eat into the whole
    // part: 100.0000 stops at "100." and only the point goes.
    if (s.back() == '.') s.pop_back();
    return s;
}

template <class T>
std::optional<std::function<void()>> Assign(T& var, std::optional<T> value) {
    // Nothing here means the text was refused, which lets the script fail while it is being read.
    if (!value) return std::nullopt;
    // The value is copied but the variable is held by reference, because this runs long after the
    // call; the variable has to outlive the script's steps.
    return [&var, v = *value] { var = v; };
}

std::optional<float> FloatText(const std::string& t) {
    const auto v = ParseNumber(t);
    // A text that is not a number and a number that Checked turns down end the same way, as
    // nothing.
    return v ? Checked<float>(*v) : std::nullopt;
}

// The lambdas refer to the variable passed in, not to this function's parameter, so they stay
// valid after the return as long as the variable lives. The same goes for the three helpers below.
ScriptValue FloatVar(float& var) {
    return {[&var] { return Text(var); }, [&var](const std::string& t) { return Assign(var, FloatText(t)); },
            "a number"};
}
ScriptValue IntVar(int& var) {
    return {[&var] { return std::to_string(var); },
            [&var](const std::string& t) {
                // Uses the general number form, so 1e2 gets past this line and Checked decides
                // whether it fits an int.
                const auto v = ParseNumber(t);
                return Assign(var, v ? Checked<int>(*v) : std::nullopt);
            },
            "a whole number"};
}
ScriptValue BoolVar(bool& var) {
    return {[&var] { return std::string(var ? "true" : "false"); },
            [&var](const std::string& t) {
                // Only these two exact spellings pass; "True" and "1" are refused.
                return Assign(var,
                              t == "true" || t == "false" ? std::optional<bool>(t == "true") : std::nullopt);
            },
            "true or false"};
}
ScriptValue TextVar(std::string& var) {
    // Any text will do, an empty one included, so this parser never refuses.
    return {[&var] { return var; },
            [&var](const std::string& t) { return Assign(var, std::optional<std::string>(t)); }, "a text"};
}
// A field of the flight recorder's current sample ("height", "thrust", "speed", "state").
ScriptValue FlightValue(const std::string& field) {
    // The name is captured by copy because the getter outlives the call. A fresh sample is taken
    // on each read.
    return {[field]() -> std::string {
                const auto sample = FlightTrace::Sample();
                if (!sample) return "no plane";
                // The field has to be one that the sample holds, so the names given in the table
                // must match the recorder's.
                const auto& v = (*sample)[field];
                return v.is_string() ? v.get<std::string>() : Text(v.get<double>());
            },
            {}};
}

const char* StateName(GameState state) {
    switch (state) {
        case GameState::gameCompleted:
            return "gameCompleted";
        case GameState::gameFailed:
            return "gameFailed";
        case GameState::gamePaused:
            return "gamePaused";
        // Every state other than the three above reads as gamePlaying.
        default:
            return "gamePlaying";
    }
}

// A number of the run's session; "no session" outside the flying scene.
ScriptValue SessionValue(std::function<std::string(const GameManager&)> read) {
    return {[read] {
                // Looked up on each read rather than kept, since the manager can come and go while
                // the table stays for the whole run.
                const GameManager* manager = GameManager::_manager.Get();
                return manager ? read(*manager) : std::string("no session");
            },
            {}};
}

}  // namespace

// Built on the first call and shared from then on. An entry with {} in second place has no parser
// and is read-only.
const std::map<std::string, ScriptValue>& ScriptValues() {
    static const std::map<std::string, ScriptValue> values = {
        {"scene", {[] { return sk::Engine::Current().ActiveSceneName(); }, {}}},
        {"frame", {[] { return std::to_string(sk::Time::FrameCount()); }, {}}},
        {"time", {[] { return Text(sk::Time::GameTime()); }, {}}},
        {"timeScale",
         {[] { return Text(sk::Time::TimeScale()); },
          [](const std::string& t) -> std::optional<std::function<void()>> {
              const auto v = FloatText(t);
              // Zero is accepted and -1 refused. This check is why the entry has its own parser
              // instead of using a helper.
              if (!v || *v < 0.0f) return std::nullopt;
              return [scale = *v] { sk::Time::SetTimeScale(scale); };
          },
          "a number from 0 up"}},
        {"sliderVal", FloatVar(StaticVariables::sliderVal)},
        {"extraForce", FloatVar(StaticVariables::extraForce)},
        {"forMobile", BoolVar(StaticVariables::forMobile)},
        {"slidercanMove", BoolVar(StaticVariables::slidercanMove)},
        {"soundOff", BoolVar(StaticVariables::soundOff)},
        {"selectedFlight", IntVar(StaticVariables::selectedFlight)},
        {"selectedLevel", IntVar(StaticVariables::selectedLevel)},
        {"totalScore", IntVar(StaticVariables::totalScore)},
        {"unlockedLevels", IntVar(StaticVariables::unlockedLevels)},
        {"currentLevelScore", IntVar(StaticVariables::currentLevelScore)},
        {"tutoShown", TextVar(StaticVariables::tutoShown)},
        {"height", FlightValue("height")},
        {"thrust", FlightValue("thrust")},
        {"speed", FlightValue("speed")},
        {"flightState", FlightValue("state")},
        {"gameState", {[] { return std::string(StateName(GameManager::_gameState)); }, {}}},
        {"timeLeft", SessionValue([](const GameManager& m) { return Text(m.runningGameTime); })},
        {"timeLimit",
         SessionValue([](const GameManager& m) { return std::to_string(m.gameCompletingTime); })},
        {"levelScore", SessionValue([](const GameManager& m) { return std::to_string(m.levelScore); })},
        {"starsScore", SessionValue([](const GameManager& m) { return std::to_string(m.starsScore); })},
        {"tutorialStep", SessionValue([](const GameManager& m) {
             return m._tutoManager ? std::to_string(m._tutoManager->Step()) : std::string("no tutorial");
         })},
    };
    return values;
}

bool IsScriptValueName(const std::string& name) {
    // Any key after the prefix is accepted, even one the store lacks; that shows only when the
    // value is read.
    return name.rfind(kSettingPrefix, 0) == 0 || ScriptValues().count(name) > 0;
}

std::optional<std::string> ReadScriptValue(Runtime& runtime, const std::string& name) {
    if (name.rfind(kSettingPrefix, 0) == 0) {
        const std::string key = name.substr(std::string(kSettingPrefix).size());
        const nlohmann::json all = runtime.Store().ToJson();
        // The check has to come before the lookup, since indexing a const JSON object with a
        // missing key is undefined.
        if (!all.contains(key)) return std::nullopt;
        const auto& v = all[key];
        // A string comes back without JSON quotes; everything else as JSON writes it, such as true
        // or 3.
        return v.is_string() ? v.get<std::string>() : v.dump();
    }
    auto it = ScriptValues().find(name);
    if (it == ScriptValues().end()) return std::nullopt;
    return it->second.get();
}

}  // namespace app
