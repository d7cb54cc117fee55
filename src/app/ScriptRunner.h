// Drives a run from a text file of timed steps (see README, "Scripts"). Steps run in order before a frame
// until one waits; a failed expectation stops the run with the line, what was expected and what was found.
// Verbs live in one table (ScriptSteps.cpp), so new steps are added without touching the runner.
#pragma once
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace app {

class Runtime;

struct ScriptStep {
    int line = 0;
    std::string verb;
    std::vector<std::string> args;
};

// What a step handler has to work with, and how it reports.
struct ScriptContext {
    Runtime& runtime;
    const ScriptStep& step;
    // Frames, or seconds of the run's unscaled clock, to wait before the next step (0: go on at once).
    int waitFrames = 0;
    double waitSeconds = 0.0;
    std::optional<std::string> failure;  // set by a failed expectation
    void Fail(const std::string& expected, const std::string& found);
};

using StepHandler = std::function<void(ScriptContext&)>;
struct StepVerb {
    int minArgs;
    int maxArgs;  // -1: any
    std::string usage;
    StepHandler run;
};

// Named values that scripts can print, set and expect.
struct ScriptValue {
    std::function<std::string()> get;
    std::function<bool(const std::string&)> set;  // empty: read-only; false: not a valid value
};

class ScriptRunner {
public:
    // Parses a script; on error returns nullopt and sets `error` to "FILE:LINE: what".
    static std::optional<ScriptRunner> Load(const std::string& path, std::string& error);
    static std::optional<ScriptRunner> Parse(const std::string& text, const std::string& name, std::string& error);

    // Runs the steps due before the next frame. Returns false once the script has failed.
    bool BeforeFrame(Runtime& runtime);
    bool Finished() const { return next_ >= steps_.size() && waitFrames_ == 0 && waitUntil_ < 0.0; }
    bool Failed() const { return failed_; }
    const std::string& FailureMessage() const { return failureMessage_; }

    static std::map<std::string, StepVerb>& Verbs();
    static std::map<std::string, ScriptValue>& Values();
    // "setting:KEY" and the registered names.
    static std::optional<std::string> ReadValue(Runtime& runtime, const std::string& name);

private:
    std::string name_;
    std::vector<ScriptStep> steps_;
    size_t next_ = 0;
    int waitFrames_ = 0;
    double waitUntil_ = -1.0;  // unscaled clock reading the current wait ends at
    bool failed_ = false;
    std::string failureMessage_;
};

}  // namespace app
