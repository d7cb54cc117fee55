/*
 * Gives the shared game values their blank starting state, and ResetForNewProcess returns each
 * variable defined here to that same state.
 */
#include "state/StaticVariables.h"

bool StaticVariables::forMobile = false;
bool StaticVariables::soundOff = false;
bool StaticVariables::slidercanMove = false;
int StaticVariables::selectedFlight = 0;
int StaticVariables::selectedLevel = 0;
int StaticVariables::totalScore = 0;
int StaticVariables::totalStars = 0;
float StaticVariables::sliderVal = 0.0f;
float StaticVariables::extraForce = 0.0f;
std::string StaticVariables::unlockedFlights;
std::string StaticVariables::tutoShown;
std::string StaticVariables::ratePopUpAlreadyShown;
std::string StaticVariables::shareAlreadyDone;
int StaticVariables::unlockedLevels = 0;
int StaticVariables::currentLevelScore = 0;
int StaticVariables::totalcollectedStarsIngame = 0;
int StaticVariables::buy1Cost = 0;
int StaticVariables::buy2Cost = 0;
int StaticVariables::buy3Cost = 0;
int StaticVariables::buy4Cost = 0;
std::optional<std::vector<std::optional<std::string>>> StaticVariables::buyCosts;

// Kept in step with the definitions above: a variable added there needs an assignment here too, or
// its old value outlives the reset.
void StaticVariables::ResetForNewProcess() {
    forMobile = soundOff = slidercanMove = false;
    selectedFlight = selectedLevel = totalScore = totalStars = 0;
    sliderVal = extraForce = 0.0f;
    unlockedFlights.clear();
    tutoShown.clear();
    ratePopUpAlreadyShown.clear();
    shareAlreadyDone.clear();
    unlockedLevels = currentLevelScore = totalcollectedStarsIngame = 0;
    buy1Cost = buy2Cost = buy3Cost = buy4Cost = 0;
    // Made absent, not emptied: UnlockSetter::Load creates the ten entries only when there is no
    // vector, so an empty one left here would stay empty.
    buyCosts.reset();
}
