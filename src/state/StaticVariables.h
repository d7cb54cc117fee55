// The process-wide shared values of the game: chosen plane and level, coins, throttle, boost, tutorial
// flag, input mode, sound flag and copies of saved entries. Blank at process start; the progress loader
// fills it. No instances: every scene reads and writes the fields directly.
#pragma once
#include <optional>
#include <string>
#include <vector>

struct StaticVariables {
    static bool forMobile;
    static bool soundOff;
    static bool slidercanMove;
    static int selectedFlight;
    static int selectedLevel;
    static int totalScore;
    static int totalStars;
    static float sliderVal;
    static float extraForce;
    static std::string unlockedFlights;
    static std::string tutoShown;
    static std::string ratePopUpAlreadyShown;
    static std::string shareAlreadyDone;
    static int unlockedLevels;
    static int currentLevelScore;
    static int totalcollectedStarsIngame;

    // Declared by the record; nothing depends on them.
    static int buy1Cost;
    static int buy2Cost;
    static int buy3Cost;
    static int buy4Cost;
    // Absent until the progress load creates it with ten unset entries.
    static std::optional<std::vector<std::optional<std::string>>> buyCosts;

    // Back to the blank values of a fresh process (tests run many "processes" in one).
    static void ResetForNewProcess();
};
