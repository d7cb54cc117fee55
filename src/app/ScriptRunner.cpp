/*
 * Reads a script into typed steps and plays them back between frames. Load fetches the bytes and
 * hands them to Parse, which splits each line into words and has the steps parser type them, so a
 * bad line yields no runner at all. BeforeFrame then carries on from the saved position: it first
 * works off a pending wait, then runs steps until one waits, one fails or none are left. It has to
 * be called once before each frame, since every call counts as one frame of a frame wait.
 */
#include "app/ScriptRunner.h"

#include <cctype>
#include <cstdio>
#include <filesystem>
#include <memory>

#include "app/Runtime.h"
#include "app/UserText.h"

namespace app {
namespace {

// A script is a page of steps; anything longer is not one (and /dev/zero never ends).
constexpr size_t kMaxScriptBytes = 1 << 20;

bool Blank(char c) {
    return std::isspace(static_cast<unsigned char>(c)) != 0;
}

// The words of a line: blanks separate them, "#" outside quotes ends the line, and a quoted word keeps its
// blanks. Fails on a quote that is not closed.
sk::Result<std::vector<std::string>> Words(const std::string& line) {
    std::vector<std::string> words;
    size_t i = 0;
    for (;;) {
        while (i < line.size() && Blank(line[i])) ++i;
        // A "#" is looked at only where a word would start, so a#b stays one word.
        if (i >= line.size() || line[i] == '#') return words;
        if (line[i] == '"') {
            const size_t close = line.find('"', i + 1);
            if (close == std::string::npos) return sk::Fail("a quote that is not closed");
            // The quotes are dropped, and "" gives an empty word, which still counts as an
            // argument.
            words.push_back(line.substr(i + 1, close - i - 1));
            i = close + 1;
            continue;
        }
        const size_t start = i;
        while (i < line.size() && !Blank(line[i])) ++i;
        words.push_back(line.substr(start, i - start));
    }
}

}  // namespace

// Only records the failure; the step has to return by itself. BeforeFrame reads it afterwards and
// puts the script name and line in front.
void ScriptContext::Fail(const std::string& expected, const std::string& found) {
    failure = "expected " + expected + ", found " + found;
}

sk::Result<ScriptRunner> ScriptRunner::Load(const std::string& path) {
    std::error_code ec;
    // Some systems let a folder be opened and fail only on reading, so this gives the clearer
    // message. A missing path is not a folder and falls through to the open below.
    if (std::filesystem::is_directory(path, ec)) return sk::Fail(path + ": a folder, not a script");
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "rb"), std::fclose);
    if (!file) return sk::Fail(path + ": cannot read the script");
    std::string text;
    char buffer[16384];
    // The limit itself is still inside the loop: after 64 full reads of 16384 bytes the text is
    // exactly 1 MB, and one more read shows whether the file goes on.
    while (text.size() <= kMaxScriptBytes) {
        const size_t n = std::fread(buffer, 1, sizeof buffer, file.get());
        text.append(buffer, n);
        if (n < sizeof buffer) break;
    }
    // A short read means either the end of the file or an error; only this check tells them apart.
    if (std::ferror(file.get())) return sk::Fail(path + ": cannot read the script");
    if (text.size() > kMaxScriptBytes) return sk::Fail(path + ": longer than 1 MB, not a script");
    return Parse(text, path);
}

sk::Result<ScriptRunner> ScriptRunner::Parse(const std::string& text, const std::string& name) {
    ScriptRunner runner;
    runner.name_ = name;
    // Editors on some systems start a UTF-8 file with a byte-order mark.
    const size_t bom = text.rfind("\xEF\xBB\xBF", 0) == 0 ? 3 : 0;
    int number = 0;
    for (size_t start = bom; start < text.size();) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        const std::string line = text.substr(start, end - start);
        // For a last line without a newline this lands one past the end, which stops the loop.
        start = end + 1;
        // Blank and comment lines count too, so the numbers match what an editor shows.
        ++number;
        const std::string at = name + ":" + std::to_string(number) + ": ";
        auto words = Words(line);
        if (!words) return sk::Fail(at + words.Error());
        if (words->empty()) continue;
        auto action = steps::Parse(words->front(), {words->begin() + 1, words->end()});
        if (!action) return sk::Fail(at + action.Error());
        runner.steps_.push_back({number, std::move(*action)});
    }
    return runner;
}

bool ScriptRunner::BeforeFrame(Runtime& runtime) {
    if (failed_) return false;
    if (waitFrames_ > 0) {
        --waitFrames_;
        // A wait of 2 set before frame A lets A run, drops to 1 here and lets frame B run, then
        // drops to 0 and the next step runs: exactly two frames in between.
        if (waitFrames_ > 0) return true;
    }
    if (waitUntil_ >= 0.0) {
        // A small tolerance: sixty headless frames of 1/60 s add up to a hair under one second.
        if (runtime.Engine().Clock().unscaledTime + 1e-6 < waitUntil_) return true;
        waitUntil_ = -1.0;
    }
    while (next_ < steps_.size()) {
        // The position moves on before the step runs, so a step that waits is not run again when
        // the wait is over.
        const ScriptStep& step = steps_[next_++];
        ScriptContext context{runtime, 0, 0.0, std::nullopt};
        RunStep(step.action, context);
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
