// The accelerometer as the game reads it: units of g, pointing the way gravity pulls, in the frame of the
// screen as the player sees it (x toward the right edge, y toward the top edge, z out of the screen).
// Held upright the reading is (0, -1, 0); lying face up, (0, 0, -1). Dipping the right edge gives x > 0
// (turn right); the usual hand-held angle, screen leaned back 60 degrees from upright, gives y = -0.5,
// which the flight model takes as "no pitch" (its pitch input is y + 0.5).
#pragma once
#include <glm/glm.hpp>

namespace sk {

// How the screen is turned against the device's natural (portrait) orientation.
enum class DeviceOrientation {
    Portrait,          // as the device's own axes
    Landscape,         // turned a quarter counter-clockwise: the device's right edge is at the top
    LandscapeFlipped,  // turned a quarter clockwise: the device's left edge is at the top
    PortraitFlipped,   // upside down
};

// A device accelerometer sample, in m/s^2 with the device's axes (a device at rest reads +9.81 away from
// the ground, as SDL reports it), turned into the game's tilt. Not clamped: shaking reads past 1 g.
glm::vec3 TiltFromSensor(const glm::vec3& metresPerSecondSquared, DeviceOrientation orientation);

// The tilt a player without an accelerometer gets from the steering axes (each in -1..1): roll follows
// "Horizontal" scaled by `rollScale` and pitch follows "Vertical" around the neutral hold, so at rest the
// pitch input is exactly zero and full up or down reaches the same +-0.5 a real tilt of 30 degrees does.
glm::vec3 VirtualTilt(float horizontal, float vertical, float rollScale = 0.6f);

}  // namespace sk
