// The click names' targets that live in other screens (the menu pages, the plane and level pages, the
// tutorial). Connected() leads each slot to its screen's live instance; a click whose
// screen is not open does nothing but say so in the log.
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
    };
    static Statics statics;
    // Every slot led to the screen that owns it, when that screen is open; what each engine starts with.
    static Statics Connected();
};
inline ClickTargets::Statics ClickTargets::statics;
