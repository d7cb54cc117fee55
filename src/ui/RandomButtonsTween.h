// Draws attention to one of several buttons: each enabling picks one at random and pulses it without end;
// each disabling stops that pulse and gives the button back its full size.
#pragma once
#include <vector>

#include "platform/core/Component.h"

class RandomButtonsTween : public sk::Component {
public:
    std::vector<sk::Ref<sk::GameObject>> buttons;
    int randomNum = 0;  // the index picked at the last enabling

    void OnEnable() override;
    void OnDisable() override;

private:
    sk::GameObject* Picked() const;
};
