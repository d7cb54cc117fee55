// The flight recorder behind --trace: one JSON line per frame with the clock, throttle, thrust, height,
// displayed speed, flight state and the plane's position and Euler angles. How anyone tuning a plane (and
// the tests) sees what the flight model does.
#pragma once
#include <fstream>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

namespace app {

class FlightTrace {
public:
    // False (and `error` set) when the file cannot be written.
    bool Open(const std::string& path, std::string& error);
    // Writes this frame's line; frames without a plane write nothing.
    void Record();
    // The line the recorder would write now, or nothing without a plane.
    static std::optional<nlohmann::json> Sample();

private:
    std::ofstream out_;
};

}  // namespace app
