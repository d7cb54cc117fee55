#include "state/UnlockSetter.h"

#include <cstdlib>

#include "platform/storage/PlayerPrefs.h"
#include "state/SettingsKeys.h"
#include "state/StaticVariables.h"

using sk::PlayerPrefs;

void UnlockSetter::OnEnable() {
    FirstRunStep();
    Load();
}

void UnlockSetter::Update() { StaticVariables::totalScore = PlayerPrefs::GetInt(keys::TotalScore); }

void UnlockSetter::FirstRunStep() {
    if (PlayerPrefs::HasKey(keys::HasValuesGotSet)) return;
    std::string stars;
    for (int i = 0; i < 25; ++i) stars += "0_";
    PlayerPrefs::SetString(keys::UnlockedFlights, keys::FirstRunFlights);
    PlayerPrefs::SetString(keys::AchivedStars, stars);
    PlayerPrefs::SetInt(keys::TotalScore, keys::FirstRunCoins);
    PlayerPrefs::SetInt(keys::TotalStars, 0);
    PlayerPrefs::SetInt(keys::UnlockedLevels, 1);
    PlayerPrefs::SetString(keys::TutorialShown, "false");
    PlayerPrefs::SetInt(keys::LastSelectedFlight, 0);
    PlayerPrefs::SetInt(keys::TotalstarsCollectedInGame, 0);
    PlayerPrefs::SetString(keys::ShareAlreadyDone, "false");
    // Last, so an interrupted first run is redone as a whole on the next start.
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
    if (!StaticVariables::buyCosts) StaticVariables::buyCosts.emplace(10);
}

std::vector<int> UnlockSetter::ParseUnlockedFlights(const std::string& text) {
    std::vector<int> owned(keys::FlightCount, 0);
    size_t start = 0;
    for (int i = 0; i < keys::FlightCount && start <= text.size(); ++i) {
        const size_t end = text.find('_', start);
        const std::string part = text.substr(start, end == std::string::npos ? std::string::npos : end - start);
        owned[i] = std::atoi(part.c_str());
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return owned;
}

std::string UnlockSetter::FormatUnlockedFlights(const std::vector<int>& owned) {
    std::string text;
    for (int value : owned) text += std::to_string(value) + "_";
    return text;
}
