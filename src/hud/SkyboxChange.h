// Puts the level's own sky (snow, desert or forest) over the scene when the level starts.
#pragma once
#include "platform/core/Component.h"

class SkyboxChange : public sk::Component {
public:
    enum class skyboxEnum { snow = 0, desert = 1, forest = 2 };
    skyboxEnum skEnum = skyboxEnum::snow;

    void Start() override;
};
