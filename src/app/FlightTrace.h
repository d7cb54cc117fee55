// The flight recorder behind --trace: one JSON line per frame with the clock, throttle, thrust, height,
// displayed speed, flight state and the plane's position and Euler angles. How anyone tuning a plane (and
// the tests) sees what the flight model does.
#pragma once
#include <cstdio>
#include <memory>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/core/Result.h"

namespace app {

class FlightTrace {
public:
    // Every failure is one line naming the file and why; after one, nothing more is written.
    sk::Status Open(const std::string& path);
    // Writes this frame's line; frames without a plane write nothing, nor does a recorder never opened.
    sk::Status Record();
    // Flushes and closes the file: a full disk often shows only here.
    sk::Status Close();
    // The line the recorder would write now, or nothing without a plane.
    static std::optional<nlohmann::json> Sample();

private:
    sk::Failure WriteError(int error) const;  // error: an errno value, or 0
    std::string path_;
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> file_{nullptr, std::fclose};
};

}  // namespace app
