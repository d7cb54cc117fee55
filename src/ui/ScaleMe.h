// A staggered pop-in: each time it is enabled, the listed elements grow from nothing one after another
// ((delay + i) * buttonQueDelay seconds apart from the enabling); each disabling puts them back at their
// full size.
#pragma once
#include <vector>

#include "platform/core/Component.h"
#include "platform/tween/Easing.h"

class ScaleMe : public sk::Component {
public:
    std::vector<sk::Ref<sk::GameObject>> buttons;
    float time = 0.5f;
    float delay = 1.0f;
    float buttonQueDelay = 0.2f;
    sk::Ease easetype = sk::Ease::easeOutBack;

    void OnEnable() override;
    void OnDisable() override;
};
