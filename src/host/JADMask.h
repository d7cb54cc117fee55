// A cover the host lifts: its view is hidden before the first frame, by Show and by the host's message.
#pragma once
#include "host/LiveComponents.h"
#include "platform/core/GameObject.h"

class JADMask : public sk::Component, public host::Live<JADMask> {
public:
    JADMask() { Join(this); }
    sk::GameObject* View = nullptr;

    void Start() override { Show(false); }
    // Whatever is asked, the mask only ever hides: nothing in the game shows it.
    void Show(bool) {
        if (View) View->SetActive(false);
    }
};
