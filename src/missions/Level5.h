// The rescue level: a 5 s flyover of the scene, then the briefing; won by reaching the person to rescue,
// or by one drop from the fire-drop or rescue-drop button after flying into its zone.
#pragma once
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

class Level5 : public sk::Component {
public:
    sk::Ref<sk::GameObject> effectsCamera;
    sk::Ref<sk::GameObject> effectOnPlace;
    int targetDrops = 0;
    sk::Ref<sk::GameObject> title;
    std::vector<sk::Ref<sk::GameObject>> childs;

    void Start() override;
    void After();
    void After1();
    void After2();
    void FlightReached();
    void FireRescue();
    void RescueDrop();
    void FireDropClicked();
    void RescueDropClicked();

    const sk::MethodTable& Methods() const override;

private:
    void Dropped(int button);
    void Win();
    // The level is won once: a second drop (the zone entered again) or a reach after a drop does not
    // start the win sequence, and pay the reward, a second time.
    bool winStarted = false;
};
