/*
 * Runs the plane carousel, its purchases and the choice of plane. currentFlightIndex, counted from
 * 0, selects the model, price and owned flag together, so flights, costs and unlockedFlights must
 * share one order. The next and previous buttons start a slide and change the index half a second
 * later through Invoke, while SetFlight jumps at once. A purchase goes through the stored flags
 * and back into the shared state before the page is redrawn.
 */
#include "frontend/FlightSelection.h"

#include <charconv>

#include "frontend/SoundsManager.h"
#include "host/ClientIde.h"
#include "host/ClientIdeSystem.h"
#include "platform/core/Assert.h"
#include "platform/gui/Text.h"
#include "platform/storage/PlayerPrefs.h"
#include "platform/tween/Tween.h"
#include "state/SettingsKeys.h"
#include "state/StaticVariables.h"
#include "state/UnlockSetter.h"

namespace {

// A price as the shortest decimal that reads back as the same number: 1500, 2499.5.
std::string PriceText(float price) {
    char buffer[32];
    // to_chars writes no terminating zero, so the text is cut at the end pointer it returns.
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, price).ptr;
    return std::string(buffer, end);
}

// Shared by the slide and the delayed plane change, so the model is swapped as the slide out ends.
constexpr float kStepSeconds = 0.5f;

}  // namespace

void FlightSelection::OnEnable() {
    // The first enabled page holds the instance, and OnDisable clears it only if it is this page's
    // own.
    if (!_instance) _instance = this;
}

void FlightSelection::OnDisable() {
    if (_instance == this) _instance = nullptr;
}

void FlightSelection::Start() {
    for (size_t i = 1; i < flights.size(); ++i)
        if (flights[i]) flights[i]->SetActive(false);
    // The flags must be parsed before SetFlight, which indexes them. The + 1 below turns the
    // stored index, counted from 0, into SetFlight's number, counted from 1.
    UnlockFlights();
    SetFlight(StaticVariables::selectedFlight + 1);
    if (totalscore) totalscore->text = std::to_string(StaticVariables::totalScore);
}

void FlightSelection::Update() {
    // The stored total, so a reward paid into the store shows before the shared copy catches up.
    if (totalscore) totalscore->text = std::to_string(sk::PlayerPrefs::GetInt(keys::TotalScore));
}

const sk::MethodTable& FlightSelection::Methods() const {
    // Invoke finds its methods by these strings, so renaming one means changing its Invoke call as
    // well.
    static const auto table = sk::MethodTable()
                                  .Add("FlightMoveBack", &FlightSelection::FlightMoveBack)
                                  .Add("NextFlightChange", &FlightSelection::NextFlightChange)
                                  .Add("PreviousFlightChange", &FlightSelection::PreviousFlightChange)
                                  .Add("Video_CallBack", &FlightSelection::Video_CallBack);
    return table;
}

void FlightSelection::UnlockFlights() {
    // Parses the shared string, not the store; after a change to the store the string has to be
    // refreshed first, as CheckUnlockFlight does.
    unlockedFlights = UnlockSetter::ParseUnlockedFlights(StaticVariables::unlockedFlights);
}

void FlightSelection::SetText() {
    sk::PlayerPrefs::SetString(keys::UnlockedFlights, UnlockSetter::FormatUnlockedFlights(unlockedFlights));
}

void FlightSelection::ShowOnly(int index) {
    for (size_t i = 0; i < flights.size(); ++i)
        if (flights[i]) flights[i]->SetActive(static_cast<int>(i) == index);
}

void FlightSelection::PlayClick() {
    if (SoundsManager::_soundManager)
        SoundsManager::_soundManager->PlaySound2(SoundsManager::_soundManager->buttonClickSound);
}

void FlightSelection::SetFlight(int number) {
    // Everything below indexes by number - 1, so 0 or a number past the last plane must not get
    // through.
    SK_ASSERT(number >= 1 && number <= static_cast<int>(flights.size()), "plane number outside the carousel");
    SK_ASSERT(costs.size() >= flights.size(), "one price per plane");
    currentFlightIndex = number - 1;
    ShowOnly(currentFlightIndex);
    const float cost = costs[currentFlightIndex];
    // A free plane shows no price at all.
    if (flightCost) flightCost->text = cost == 0.0f ? std::string() : PriceText(cost);
    const bool owned = unlockedFlights[currentFlightIndex] == 1;
    if (playButton) playButton->SetActive(owned);
    if (buyButton) buyButton->SetActive(!owned);
}

void FlightSelection::NextButtonClick() {
    ClientIdeSystem::Control(ClientIde::Native, "108", true);
    PlayClick();
    // At the last plane the click is still heard, but nothing slides.
    if (flights.empty() || currentFlightIndex >= static_cast<int>(flights.size()) - 1) return;
    FlightAnimation();
    // The index changes when this fires, not at the click.
    Invoke("NextFlightChange", kStepSeconds);
}

void FlightSelection::PreviousButtonClick() {
    ClientIdeSystem::Control(ClientIde::Native, "108", true);
    PlayClick();
    if (currentFlightIndex <= 0 || flights.empty()) return;
    FlightAnimation();
    Invoke("PreviousFlightChange", kStepSeconds);
}

void FlightSelection::FlightAnimation() {
    // Moves by an offset, while FlightMoveBack goes to the absolute z of 0, so repeated steps do
    // not add up to a drift.
    sk::Tween::MoveBy(flightsParent.Get(),
                      {{"z", -50.0f}, {"time", kStepSeconds}, {"easetype", sk::Ease::easeInQuad}});
    Invoke("FlightMoveBack", kStepSeconds);
}

void FlightSelection::FlightMoveBack() {
    sk::Tween::MoveTo(flightsParent.Get(),
                      {{"z", 0.0f}, {"time", kStepSeconds}, {"easetype", sk::Ease::linear}});
}

void FlightSelection::NextFlightChange() {
    // The index has to change first, since the calls below all read it.
    ++currentFlightIndex;
    ShowOnly(currentFlightIndex);
    CheckUnlock();
    CheckZoomIndex();
}

void FlightSelection::PreviousFlightChange() {
    FlightAnimation();
    --currentFlightIndex;
    ShowOnly(currentFlightIndex);
    CheckUnlock();
    CheckZoomIndex();
}

void FlightSelection::CheckUnlock() {
    if (flightCost) flightCost->text = PriceText(costs[currentFlightIndex]);
    const bool owned = unlockedFlights[currentFlightIndex] == 1;
    if (playButton) playButton->SetActive(owned);
    if (buyButton) buyButton->SetActive(!owned);
}

void FlightSelection::CheckZoomIndex() {
    // The bigger planes at the end of the carousel want the camera further off.
    glm::vec3 to(-8.0f, -12.0f, 1.0f);
    // Indices count from 0: the sixth to ninth planes share one camera position and the tenth has
    // its own.
    if (currentFlightIndex >= 5 && currentFlightIndex <= 8)
        to = {-3.5f, -6.0f, -5.0f};
    else if (currentFlightIndex == 9)
        to = {-3.5f, -6.0f, -16.0f};
    sk::Tween::MoveTo(
        cameraParent.Get(),
        {{"x", to.x}, {"y", to.y}, {"z", to.z}, {"time", kStepSeconds}, {"easetype", sk::Ease::linear}});
}

void FlightSelection::OnPurchaseFlight() {
    const float cost = costs[currentFlightIndex];
    // A price equal to the total can be paid: with 1500 coins a plane at 1500 is bought and leaves
    // 0. A refusal returns before any state changes.
    if (cost > static_cast<float>(StaticVariables::totalScore)) {
        if (Notenough) Notenough->SetActive(true);
        PlayClick();
        return;
    }
    if (SoundsManager::_soundManager)
        SoundsManager::_soundManager->PlaySound2(SoundsManager::_soundManager->purchaseSuccessSound);
    StaticVariables::totalScore -= static_cast<int>(cost);
    unlockedFlights[currentFlightIndex] = 1;
    sk::PlayerPrefs::SetInt(keys::TotalScore, StaticVariables::totalScore);
    // The flags must be stored before CheckUnlockFlight runs, because it reads them back from the
    // store and would otherwise bring back the old set with the plane still locked.
    SetText();
    if (buyButton) buyButton->SetActive(false);
    if (playButton) playButton->SetActive(true);
    if (totalscore) totalscore->text = std::to_string(StaticVariables::totalScore);
    CheckUnlockFlight();
}

void FlightSelection::CheckUnlockFlight() {
    // Refreshes the shared string from the store, then the parsed flags from the string, then the
    // page from the flags; each step needs the one before it.
    StaticVariables::unlockedFlights = sk::PlayerPrefs::GetString(keys::UnlockedFlights);
    UnlockFlights();
    SetFlight(currentFlightIndex + 1);
}

void FlightSelection::SelectFlightClick() {
    // Set in the shared state for this run and stored under LastSelectedFlight as well, both as an
    // index from 0.
    StaticVariables::selectedFlight = currentFlightIndex;
    sk::PlayerPrefs::SetInt(keys::LastSelectedFlight, StaticVariables::selectedFlight);
    if (pageSwitch.openLevelSelection) pageSwitch.openLevelSelection();
}

void FlightSelection::Video_CallBack() {
    // Update reads the same key, so the new total shows at the page's next update.
    sk::PlayerPrefs::SetInt(keys::TotalScore, sk::PlayerPrefs::GetInt(keys::TotalScore) + 20000);
}
