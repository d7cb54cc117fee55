// Keeps its object under the main camera in x and z (its height stays), moving in whole steps so that
// per-vertex shading on it does not crawl: a sea or a far backdrop that no flight can reach the edge of.
#pragma once
#include "platform/core/Component.h"

namespace sk {

class FollowCamera : public Component {
public:
    float step = 64.0f;  // metres; 0 follows exactly

    void LateUpdate() override;
};

}  // namespace sk
