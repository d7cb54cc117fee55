// Keeps a companion object on the plane's position (its rotation is left alone).
#pragma once
#include "platform/core/GameObject.h"

class FlightChild : public sk::Component {
public:
    sk::Ref<sk::GameObject> parent;
    void Update() override {
        if (parent) GetTransform().SetPosition(parent->GetTransform().Position());
    }
};
