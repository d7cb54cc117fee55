// The named values scripts can print, set and expect: the clock, the scene, the shared game values, the
// flight recorder's sample and, as "setting:KEY", the settings store.
#pragma once
#include <functional>
#include <map>
#include <optional>
#include <string>

namespace app {

class Runtime;

struct ScriptValue {
    std::function<std::string()> get;
    // Empty for a read-only value. Otherwise checks a text, when the script is read, and gives what assigns
    // it when the step runs; nothing when the text is not a value of this kind.
    std::function<std::optional<std::function<void()>>(const std::string&)> parse;
    const char* kind = "";  // what `parse` takes, for the error line: "a whole number", "true or false" ...
};

const std::map<std::string, ScriptValue>& ScriptValues();
// A registered name, or "setting:KEY".
bool IsScriptValueName(const std::string& name);
// The value now; nothing for a setting the store does not hold.
std::optional<std::string> ReadScriptValue(Runtime& runtime, const std::string& name);

}  // namespace app
