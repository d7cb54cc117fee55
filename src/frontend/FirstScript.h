// The first-run gate: the start button works only while the agreement toggle is on; once passed, later
// launches go straight on to the entry scene.
#pragma once
#include "platform/core/Component.h"
#include "platform/gui/Button.h"
#include "platform/gui/Toggle.h"

class FirstScript : public sk::Component {
public:
    static constexpr int kEntryScene = 1;  // build position the gate hands over to

    sk::Ref<sk::ui::Toggle> toggle;
    sk::Ref<sk::ui::Button> button;

    void Awake() override;
    void Update() override;
    void PlayBtn();
};
