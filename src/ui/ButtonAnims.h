// A group of elements that come and go together: plays the MoveUIBase motions of all direct children of
// its object in one frame, with an optional backdrop that is shown while the group is enabled. Any
// staggering comes from each element's own delay or revdelay.
#pragma once
#include <vector>

#include "platform/core/Component.h"
#include "ui/MoveUIBase.h"

class ButtonAnims : public sk::Component {
public:
    // One slot per direct child, in child order, found once before the first frame (null for a child
    // without a MoveUIBase).
    std::vector<sk::Ref<MoveUIBase>> _buttons;
    bool blackScreen = false;
    sk::Ref<sk::GameObject> _blackTexture;  // the backdrop; its MeshRenderer is switched

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

    void CallAllAnims();
    void ReverseAll();

    const sk::MethodTable& Methods() const override;
};
