#include "app/ScriptRunner.h"

#include <fstream>
#include <sstream>

#include "app/Runtime.h"

namespace app {
namespace {
std::vector<std::string> Words(const std::string& line) {
    std::vector<std::string> words;
    std::istringstream in(line);
    std::string word;
    while (in >> word) {
        if (word[0] == '#') break;
        if (word[0] == '"') {  // a quoted argument may hold spaces
            std::string rest = word.substr(1);
            while (rest.empty() || rest.back() != '"') {
                std::string more;
                if (!(in >> more)) break;
                rest += " " + more;
            }
            if (!rest.empty() && rest.back() == '"') rest.pop_back();
            words.push_back(rest);
            continue;
        }
        words.push_back(word);
    }
    return words;
}
}  // namespace

void ScriptContext::Fail(const std::string& expected, const std::string& found) {
    failure = "expected " + expected + ", found " + found;
}

std::optional<ScriptRunner> ScriptRunner::Load(const std::string& path, std::string& error) {
    std::ifstream in(path);
    if (!in) {
        error = path + ": cannot read the script";
        return std::nullopt;
    }
    std::stringstream text;
    text << in.rdbuf();
    return Parse(text.str(), path, error);
}

std::optional<ScriptRunner> ScriptRunner::Parse(const std::string& text, const std::string& name, std::string& error) {
    ScriptRunner runner;
    runner.name_ = name;
    std::istringstream in(text);
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        ++number;
        std::vector<std::string> words = Words(line);
        if (words.empty()) continue;
        ScriptStep step{number, words[0], {words.begin() + 1, words.end()}};
        auto verb = Verbs().find(step.verb);
        if (verb == Verbs().end()) {
            error = name + ":" + std::to_string(number) + ": unknown step '" + step.verb + "'";
            return std::nullopt;
        }
        const int count = static_cast<int>(step.args.size());
        if (count < verb->second.minArgs || (verb->second.maxArgs >= 0 && count > verb->second.maxArgs)) {
            error = name + ":" + std::to_string(number) + ": usage: " + verb->second.usage;
            return std::nullopt;
        }
        runner.steps_.push_back(std::move(step));
    }
    return runner;
}

bool ScriptRunner::BeforeFrame(Runtime& runtime) {
    if (failed_) return false;
    if (waitFrames_ > 0) {
        --waitFrames_;
        if (waitFrames_ > 0) return true;
    }
    if (waitUntil_ >= 0.0) {
        // A small tolerance: sixty headless frames of 1/60 s add up to a hair under one second.
        if (runtime.Engine().Clock().unscaledTime + 1e-6 < waitUntil_) return true;
        waitUntil_ = -1.0;
    }
    while (next_ < steps_.size()) {
        const ScriptStep& step = steps_[next_++];
        ScriptContext context{runtime, step, 0, 0.0, std::nullopt};
        Verbs().at(step.verb).run(context);
        if (context.failure) {
            failed_ = true;
            failureMessage_ = name_ + ":" + std::to_string(step.line) + ": " + *context.failure;
            return false;
        }
        if (context.waitFrames > 0) {
            waitFrames_ = context.waitFrames;
            return true;
        }
        if (context.waitSeconds > 0.0) {
            waitUntil_ = runtime.Engine().Clock().unscaledTime + context.waitSeconds;
            return true;
        }
    }
    return true;
}


}  // namespace app
