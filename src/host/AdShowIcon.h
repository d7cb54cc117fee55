// Marks an ad-icon object: shown only when the channel settings switch ad icons on.
#pragma once
#include "host/LiveComponents.h"
#include "platform/core/GameObject.h"

class AdShowIcon : public sk::Component, public host::Live<AdShowIcon> {
public:
    AdShowIcon() { Join(this); }
    void Start() override;
};
