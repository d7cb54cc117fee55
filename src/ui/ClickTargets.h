// The click names' targets that live in other screens (the menu pages, the plane and level pages, the
// loading screen, the tutorial). Each screen fills its slot when it is enabled and empties it when it is
// disabled; a click whose target is not there does nothing but say so in the log.
#pragma once
#include <functional>
#include <string>

struct ClickTargets {
    struct Statics {
        std::function<void(int)> onLevelSelect;  // the level page: choose level n (1-based)
        std::function<void()> setLevelValues;    // the level page: leave for the flight
        std::function<void(int)> setFlight;      // the plane page: show plane n (1-based)
        std::function<void()> onSettingsClick;   // the menu's settings overlay
        std::function<void()> backButtonClick;
        std::function<void()> nextTuto;  // the tutorial: one step on
        // Leaves the scene through the loading screen for the scene named.
        std::function<void(const std::string&)> loadThroughLoading;
    };
    static Statics statics;
};
inline ClickTargets::Statics ClickTargets::statics;
