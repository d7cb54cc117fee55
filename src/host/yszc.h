// A privacy-policy button: each click asks the host to show its policy.
#pragma once
#include "platform/core/GameObject.h"

class yszc : public sk::Component {
public:
    void Start() override;
};
