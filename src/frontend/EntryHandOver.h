// The entry scene's one job: on to the loading screen, which opens the menu (or the last target), once the
// host has been told of the player's consent in this run.
//
// The gate (build position 0) and the consent screen both hand over to build position 1, this scene, so
// the order of a start is decided here:
//   first arrival in a run   the consent screen shows: the player's answer on a first launch, the health
//                            advice alone once consent is stored; 1.5 s after it has opened the game it
//                            loads this scene afresh
//   any later arrival        straight on to the loading screen
// A first launch thus meets the gate, the consent screen, the loading screen and the menu, each once, and
// no scene leads back to an earlier one. A refusal quits through the host; the next launch asks again.
#pragma once
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

class EntryHandOver : public sk::Component {
public:
    sk::Ref<sk::GameObject> consentScreen;  // hidden until this scene decides to show it

    void Start() override;
};
