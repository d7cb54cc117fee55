// Drives a run from a text file of steps (see README, "Scripts"). The whole file is checked when it is
// read; then steps run in order before a frame until one waits, and a failed expectation stops the run
// with the line, what was expected and what was found.
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "app/ScriptSteps.h"
#include "platform/core/Result.h"

namespace app {

class Runtime;

struct ScriptStep {
    int line = 0;
    steps::Action action;
};

// What a running step has to work with, and how it reports.
struct ScriptContext {
    Runtime& runtime;
    // Frames, or seconds of the run's unscaled clock, to wait before the next step (0: go on at once).
    int waitFrames = 0;
    double waitSeconds = 0.0;
    std::optional<std::string> failure;  // set by a failed expectation
    void Fail(const std::string& expected, const std::string& found);
};

// Runs one step now (ScriptSteps.cpp).
void RunStep(const steps::Action& action, ScriptContext& context);

class ScriptRunner {
public:
    // Errors are one line, "FILE:LINE: what" (or "FILE: what" when the file cannot be read).
    static sk::Result<ScriptRunner> Load(const std::string& path);
    static sk::Result<ScriptRunner> Parse(const std::string& text, const std::string& name);

    // Runs the steps due before the next frame. Returns false once the script has failed.
    bool BeforeFrame(Runtime& runtime);
    bool Finished() const { return next_ >= steps_.size() && waitFrames_ == 0 && waitUntil_ < 0.0; }
    bool Failed() const { return failed_; }
    const std::string& FailureMessage() const { return failureMessage_; }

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
