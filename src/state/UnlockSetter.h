// The progress loader: writes the first-run values once per install (only into keys that are absent),
// fills StaticVariables from the settings store each time it is enabled, and keeps the coin total in step
// with the store every frame.
#pragma once
#include <string>
#include <vector>

#include "platform/core/Component.h"

class UnlockSetter : public sk::Component {
public:
    void OnEnable() override;
    void Update() override;

    // The ten ownership entries of an "UnlockedFlights" text; missing or non-numeric parts read as 0.
    static std::vector<int> ParseUnlockedFlights(const std::string& text);
    // The text form: each value followed by "_".
    static std::string FormatUnlockedFlights(const std::vector<int>& owned);

private:
    static void FirstRunStep();
    static void Load();
};
