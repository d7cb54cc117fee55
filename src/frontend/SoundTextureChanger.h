// The "sound" switch of the click-name screens: toggles the master volume between 1 and 0 and shows the
// matching icon. Each screen that carries it starts with sound on.
#pragma once
#include <memory>

#include "platform/gui/Image.h"

class SoundTextureChanger : public sk::Component {
public:
    std::shared_ptr<sk::ui::Sprite> _soundOFF;  // shown while sound is on
    std::shared_ptr<sk::ui::Sprite> _soundON;   // shown while sound is off
    sk::Ref<sk::ui::Image> _target;

    void Start() override;
    void ChangeTexture();
    const sk::MethodTable& Methods() const override;
};
