// Every settings-store key the game reads or writes. The texts are the saved format: never change them.
#pragma once
#include <string>

namespace keys {

inline constexpr const char* HasValuesGotSet = "HasValuesGotSet";
inline constexpr const char* UnlockedFlights = "UnlockedFlights";
inline constexpr const char* AchivedStars = "AchivedStars";
inline constexpr const char* TotalScore = "TotalScore";
inline constexpr const char* TotalStars = "TotalStars";
inline constexpr const char* UnlockedLevels = "UnlockedLevels";
inline constexpr const char* TutorialShown = "TutorialShown";
inline constexpr const char* LastSelectedFlight = "LastSelectedFlight";
inline constexpr const char* TotalstarsCollectedInGame = "TotalstarsCollectedInGame";
inline constexpr const char* ShareAlreadyDone = "ShareAlreadyDone";
inline constexpr const char* RatePopUpShown = "RatePopUpShown";
inline constexpr const char* IsRated = "IsRated";
inline constexpr const char* IsFBShared = "IsFBShared";
inline constexpr const char* PlayingForFirstTime = "PlayingForFirstTime";
inline constexpr const char* IsFirst = "isFirst";
inline constexpr const char* EnableFullScreen = "EnableFullScreen";
inline constexpr const char* FirstTime = "firstTime";
inline constexpr const char* NotificationTime = "NotificationTime";
inline constexpr const char* LastUsedNotificationID = "LastUsedNotificationID";
// The push service's application id and sender number, from the service's registration; never logged.
inline constexpr const char* PushAppID = "PushAppID";
inline constexpr const char* GoogleProjectID = "GoogleProjectID";
inline constexpr const char* AgreePrivacyPolicy = "Agree to the privacy policy";
// "zh" or "en", chosen on the settings page.
inline constexpr const char* Language = "Language";

// "LevelNum" followed directly by the level number in decimal.
inline std::string LevelNum(const std::string& number) {
    return "LevelNum" + number;
}
// "BestTimeLevel1" to "BestTimeLevel3".
inline std::string BestTimeLevel(int board) {
    return "BestTimeLevel" + std::to_string(board);
}

// First-run texts.
inline constexpr const char* FirstRunFlights = "1_0_0_0_0_0_0_0_0_0_";
inline constexpr int FirstRunCoins = 1000;
inline constexpr int FlightCount = 10;
inline constexpr int LevelCount = 15;

}  // namespace keys
