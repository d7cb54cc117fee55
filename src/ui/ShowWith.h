// Shows another object exactly while this one is active: layers of one page that live on a canvas of
// their own (a different camera frame) come and go with the page.
#pragma once
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

class ShowWith : public sk::Component {
public:
    sk::Ref<sk::GameObject> other;

    void OnEnable() override;
    void OnDisable() override;
};
