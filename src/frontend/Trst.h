// A bench tool for button groups: key D plays the entry motions of `_exitPage`, key F its exit motions.
#pragma once
#include "platform/core/Component.h"
#include "ui/ButtonAnims.h"

class Trst : public sk::Component {
public:
    sk::Ref<ButtonAnims> _exitPage;

    void Update() override;
};
