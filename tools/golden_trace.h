// The golden flight: a scripted flight on the test ground in the air, flown by the game binary with
// --trace. Its trace is hashed line by line (FNV-1a 64 over the lines as printed, each ending in a newline)
// and compared with a committed value, so any change that moves the flight shows. A committed reference
// keeps every 30th frame, so a moved flight can say which fields moved and from when.
// Shared by tests/golden_replay_test.cpp and tools/golden_trace.cpp; paths are from the source tree's top.
#pragma once
#include <sys/wait.h>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace golden {

inline constexpr const char* kScript = "tests/scripts/golden_flight.txt";
inline constexpr const char* kHashFile = "tests/golden/test_ground_air.hash";
inline constexpr const char* kReferenceFile = "tests/golden/test_ground_air.trace";
inline constexpr int kReferenceEvery = 30;

using Lines = std::vector<std::string>;

inline uint64_t Fnv1a64(const Lines& lines) {
    uint64_t hash = 0xcbf29ce484222325ull;
    auto add = [&hash](unsigned char byte) {
        hash ^= byte;
        hash *= 0x100000001b3ull;
    };
    for (const std::string& line : lines) {
        for (char c : line) add(static_cast<unsigned char>(c));
        add('\n');
    }
    return hash;
}

inline std::string HashText(uint64_t hash) {
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(hash));
    return text;
}

// Empty for a missing file.
inline Lines ReadLines(const std::string& path) {
    Lines lines;
    std::ifstream in(path);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

inline bool WriteLines(const std::string& path, const Lines& lines) {
    std::ofstream out(path, std::ios::trunc);
    for (const std::string& line : lines) out << line << '\n';
    return static_cast<bool>(out);
}

struct Flight {
    int exitCode = -1;
    std::string output;  // the game's stdout and stderr together
    Lines trace;
};

// Flies the golden script with `binary`, writing the trace and a fresh settings store under `workDir`.
inline Flight Fly(const std::string& binary, const std::string& sourceDir, const std::string& workDir) {
    const std::string trace = workDir + "/golden.jsonl";
    const std::string command = "'" + binary + "' --headless --scene TestGroundAir --script '" + sourceDir +
                                "/" + kScript + "' --trace '" + trace + "' --data-dir '" + workDir + "' 2>&1";
    Flight flight;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return flight;
    std::array<char, 4096> buffer{};
    for (size_t n; (n = fread(buffer.data(), 1, buffer.size(), pipe)) > 0;)
        flight.output.append(buffer.data(), n);
    const int status = pclose(pipe);
    flight.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    flight.trace = ReadLines(trace);
    return flight;
}

// The frame of a trace line, or -1 when the line is not a frame's record.
inline long FrameOf(const nlohmann::json& sample) {
    const auto frame = sample.find("frame");
    return frame != sample.end() && frame->is_number_integer() ? frame->get<long>() : -1;
}

// The lines the reference keeps: every kReferenceEvery-th frame.
inline Lines Sampled(const Lines& trace) {
    Lines kept;
    for (const std::string& line : trace) {
        const long frame = FrameOf(nlohmann::json::parse(line, nullptr, false));
        if (frame > 0 && frame % kReferenceEvery == 0) kept.push_back(line);
    }
    return kept;
}

namespace detail {

using Fields = std::map<std::string, nlohmann::json>;

inline void Flatten(const nlohmann::json& value, const std::string& path, Fields& out) {
    if (value.is_object()) {
        for (const auto& [key, item] : value.items())
            Flatten(item, path.empty() ? key : path + "." + key, out);
    } else if (value.is_array()) {
        for (size_t i = 0; i < value.size(); ++i)
            Flatten(value[i], path + "[" + std::to_string(i) + "]", out);
    } else {
        out[path] = value;
    }
}

// Frame number to its flattened fields; lines that are not frame records are left out.
inline std::map<long, Fields> ByFrame(const Lines& lines) {
    std::map<long, Fields> frames;
    for (const std::string& line : lines) {
        const nlohmann::json sample = nlohmann::json::parse(line, nullptr, false);
        const long frame = FrameOf(sample);
        if (frame >= 0) Flatten(sample, "", frames[frame]);
    }
    return frames;
}

struct Moved {
    long firstFrame = -1;
    std::string firstBefore, firstAfter;
    double largest = 0.0;
    long largestFrame = -1;
};

}  // namespace detail

// What moved between the reference's frames and the same frames of a new trace, one line per field
// (`position[1]` is the second number of `position`) in the order of their names, then whether the flight
// got shorter or longer; empty when nothing moved.
inline Lines Changes(const Lines& reference, const Lines& trace) {
    using detail::Fields;
    const std::map<long, Fields> before = detail::ByFrame(reference);
    const std::map<long, Fields> after = detail::ByFrame(trace);
    std::map<std::string, detail::Moved> moved;
    int framesMissing = 0;
    for (const auto& [frame, old] : before) {
        const auto now = after.find(frame);
        if (now == after.end()) {
            ++framesMissing;
            continue;
        }
        Fields both = old;
        both.insert(now->second.begin(), now->second.end());
        for (const auto& entry : both) {
            const std::string& field = entry.first;
            const auto a = old.find(field), b = now->second.find(field);
            const std::string was = a == old.end() ? "(none)" : a->second.dump();
            const std::string is = b == now->second.end() ? "(none)" : b->second.dump();
            if (was == is) continue;
            detail::Moved& m = moved[field];
            if (m.firstFrame < 0) m = {frame, was, is, 0.0, -1};
            if (a != old.end() && b != now->second.end() && a->second.is_number() && b->second.is_number()) {
                const double change = std::abs(b->second.get<double>() - a->second.get<double>());
                if (change > m.largest) {
                    m.largest = change;
                    m.largestFrame = frame;
                }
            }
        }
    }
    Lines report;
    for (const auto& [field, m] : moved) {
        std::string line = field + ": from frame " + std::to_string(m.firstFrame) + " (" + m.firstBefore +
                           " -> " + m.firstAfter + ")";
        if (m.largestFrame >= 0)
            line += ", largest change " + nlohmann::json(m.largest).dump() + " at frame " +
                    std::to_string(m.largestFrame);
        report.push_back(line);
    }
    if (framesMissing > 0)
        report.push_back(std::to_string(framesMissing) + " of the reference's " +
                         std::to_string(before.size()) + " frames are missing from this trace");
    if (before.empty()) report.push_back("the reference has no frames");
    const long lastBefore = before.empty() ? 0 : before.rbegin()->first;
    const long lastAfter = after.empty() ? 0 : after.rbegin()->first;
    if (lastAfter / kReferenceEvery != lastBefore / kReferenceEvery)
        report.push_back("the reference ends at frame " + std::to_string(lastBefore) +
                         ", this trace at frame " + std::to_string(lastAfter));
    return report;
}

}  // namespace golden
