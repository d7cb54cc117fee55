/*
 * Moves the player's progress from the settings store into StaticVariables and converts the plane
 * ownership text to numbers and back. Enabling the component first completes the store and then
 * copies it; after that each Update refreshes the coin total alone. The store is the master copy,
 * and nothing here writes StaticVariables back to it.
 */
#include "state/UnlockSetter.h"

#include <cstdlib>

#include "platform/storage/PlayerPrefs.h"
#include "state/SettingsKeys.h"
#include "state/StaticVariables.h"

using sk::PlayerPrefs;

void UnlockSetter::OnEnable() {
    // Must come before Load, which would otherwise copy entries that a new install does not have
    // yet.
    FirstRunStep();
    Load();
}

void UnlockSetter::Update() {
    // Overwrites the shared total each frame, so a change in coins has to be written to the store;
    // one made only in StaticVariables is lost at the next Update.
    StaticVariables::totalScore = PlayerPrefs::GetInt(keys::TotalScore);
}

// Fills only what is absent: a first run cut short (a full disk, a kill) can leave the marker unwritten
// after the player already earned coins or planes, and those must survive the step being redone.
void UnlockSetter::FirstRunStep() {
    if (PlayerPrefs::HasKey(keys::HasValuesGotSet)) return;
    auto fillText = [](const char* key, const std::string& value) {
        if (!PlayerPrefs::HasKey(key)) PlayerPrefs::SetString(key, value);
    };
    auto fillInt = [](const char* key, int value) {
        if (!PlayerPrefs::HasKey(key)) PlayerPrefs::SetInt(key, value);
    };
    std::string stars;
    // Builds 25 "0" entries, each closed by "_", the same layout as the ownership text.
    for (int i = 0; i < 25; ++i) stars += "0_";
    fillText(keys::UnlockedFlights, keys::FirstRunFlights);
    fillText(keys::AchivedStars, stars);
    fillInt(keys::TotalScore, keys::FirstRunCoins);
    fillInt(keys::TotalStars, 0);
    fillInt(keys::UnlockedLevels, 1);
    fillText(keys::TutorialShown, "false");
    fillInt(keys::LastSelectedFlight, 0);
    fillInt(keys::TotalstarsCollectedInGame, 0);
    fillText(keys::ShareAlreadyDone, "false");
    // Last, so an interrupted first run is redone on the next start.
    PlayerPrefs::SetString(keys::HasValuesGotSet, "true");
}

void UnlockSetter::Load() {
    StaticVariables::unlockedFlights = PlayerPrefs::GetString(keys::UnlockedFlights);
    StaticVariables::totalScore = PlayerPrefs::GetInt(keys::TotalScore);
    StaticVariables::totalStars = PlayerPrefs::GetInt(keys::TotalStars);
    StaticVariables::unlockedLevels = PlayerPrefs::GetInt(keys::UnlockedLevels);
    StaticVariables::tutoShown = PlayerPrefs::GetString(keys::TutorialShown);
    StaticVariables::ratePopUpAlreadyShown = PlayerPrefs::GetString(keys::RatePopUpShown);
    StaticVariables::selectedFlight = PlayerPrefs::GetInt(keys::LastSelectedFlight);
    StaticVariables::totalcollectedStarsIngame = PlayerPrefs::GetInt(keys::TotalstarsCollectedInGame);
    StaticVariables::shareAlreadyDone = PlayerPrefs::GetString(keys::ShareAlreadyDone);
    // Created once and then kept, so enabling the component again does not discard entries set
    // since.
    if (!StaticVariables::buyCosts) StaticVariables::buyCosts.emplace(10);
}

// Cuts the text at each "_" and always returns FlightCount entries. "1_0_" gives 1, then 0, then
// an empty last part that atoi reads as 0; the entries after it keep their initial 0. Parts beyond
// the tenth are ignored.
std::vector<int> UnlockSetter::ParseUnlockedFlights(const std::string& text) {
    std::vector<int> owned(keys::FlightCount, 0);
    size_t start = 0;
    for (int i = 0; i < keys::FlightCount && start <= text.size(); ++i) {
        const size_t end = text.find('_', start);
        const std::string part =
            text.substr(start, end == std::string::npos ? std::string::npos : end - start);
        owned[i] = std::atoi(part.c_str());
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return owned;
}

// The closing "_" follows the last value too, so {1, 0} becomes "1_0_", which ParseUnlockedFlights
// reads back unchanged.
std::string UnlockSetter::FormatUnlockedFlights(const std::vector<int>& owned) {
    std::string text;
    for (int value : owned) text += std::to_string(value) + "_";
    return text;
}
