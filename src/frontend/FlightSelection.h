// The plane page: a carousel of the plane models, one shown at a time, with its price, the buy button for
// a locked plane and the select button for an owned one. Owned planes are the saved "UnlockedFlights"
// flags; the select button records the plane to fly and moves on to the level page.
#pragma once
#include <vector>

#include "frontend/PageSwitchLink.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

namespace sk::ui {
class Text;
}

class FlightSelection : public sk::Component {
public:
    struct Statics {
        sk::Ref<FlightSelection> _instance;
    };
    static Statics statics;
    static inline sk::Ref<FlightSelection>& _instance = statics._instance;

    // Scene data.
    sk::Ref<sk::GameObject> Notenough;
    std::vector<sk::Ref<sk::GameObject>> flights;  // carousel order, at most ten
    std::vector<float> costs;                      // coin price per plane, 0 for a free one
    sk::Ref<sk::GameObject> playButton, buyButton;
    sk::Ref<sk::ui::Text> flightCost, totalscore;
    sk::Ref<sk::GameObject> cameraParent;
    sk::Ref<sk::GameObject> nextBtn, previousBtn;
    sk::Ref<sk::GameObject> flightsParent;
    PageSwitchLink pageSwitch;

    std::vector<int> unlockedFlights;  // 1 owned, 0 locked, by plane index
    int currentFlightIndex = 0;

    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void Update() override;
    const sk::MethodTable& Methods() const override;

    void NextButtonClick();
    void PreviousButtonClick();
    void OnPurchaseFlight();
    void SelectFlightClick();
    // 1-based, as the click names "Board1" to "Board10" give it.
    void SetFlight(int number);
    void CheckUnlockFlight();
    void Video_CallBack();

private:
    void UnlockFlights();
    void SetText();
    void ShowOnly(int index);
    void FlightAnimation();
    void FlightMoveBack();
    void NextFlightChange();
    void PreviousFlightChange();
    void CheckUnlock();
    void CheckZoomIndex();
    void PlayClick();
};
inline FlightSelection::Statics FlightSelection::statics;
