// The process-wide shared values of the game: chosen plane and level, coins, throttle, boost, tutorial
// flag, input mode, sound flag and copies of saved entries. Blank when an engine is made (the reset list
// assigns a fresh `values`); the progress loader fills it. No instances: every scene reads and writes the
// fields directly.
#pragma once
#include <optional>
#include <string>
#include <vector>

struct StaticVariables {
    struct Values {
        bool forMobile = false;
        bool soundOff = false;
        bool slidercanMove = false;
        int selectedFlight = 0;
        int selectedLevel = 0;
        int totalScore = 0;
        int totalStars = 0;
        float sliderVal = 0.0f;
        float extraForce = 0.0f;
        std::string unlockedFlights;
        std::string tutoShown;
        std::string ratePopUpAlreadyShown;
        std::string shareAlreadyDone;
        int unlockedLevels = 0;
        int currentLevelScore = 0;
        int totalcollectedStarsIngame = 0;

        // Declared by the record; nothing depends on them.
        int buy1Cost = 0;
        int buy2Cost = 0;
        int buy3Cost = 0;
        int buy4Cost = 0;
        // Absent until the progress load creates it with ten unset entries.
        std::optional<std::vector<std::optional<std::string>>> buyCosts;
    };
    static Values values;

    // The names the game uses, each bound to its field above.
    static inline bool& forMobile = values.forMobile;
    static inline bool& soundOff = values.soundOff;
    static inline bool& slidercanMove = values.slidercanMove;
    static inline int& selectedFlight = values.selectedFlight;
    static inline int& selectedLevel = values.selectedLevel;
    static inline int& totalScore = values.totalScore;
    static inline int& totalStars = values.totalStars;
    static inline float& sliderVal = values.sliderVal;
    static inline float& extraForce = values.extraForce;
    static inline std::string& unlockedFlights = values.unlockedFlights;
    static inline std::string& tutoShown = values.tutoShown;
    static inline std::string& ratePopUpAlreadyShown = values.ratePopUpAlreadyShown;
    static inline std::string& shareAlreadyDone = values.shareAlreadyDone;
    static inline int& unlockedLevels = values.unlockedLevels;
    static inline int& currentLevelScore = values.currentLevelScore;
    static inline int& totalcollectedStarsIngame = values.totalcollectedStarsIngame;
    static inline int& buy1Cost = values.buy1Cost;
    static inline int& buy2Cost = values.buy2Cost;
    static inline int& buy3Cost = values.buy3Cost;
    static inline int& buy4Cost = values.buy4Cost;
    static inline std::optional<std::vector<std::optional<std::string>>>& buyCosts = values.buyCosts;
};
inline StaticVariables::Values StaticVariables::values;
