// On each plane template: publishes the plane's tuning record and effect objects to the run, and gives
// the chase camera this plane's distance and height.
#pragma once
#include "flight/CameraFollow.h"
#include "flight/Flight.h"

class FlightProperties : public sk::Component {
public:
    Flight _flightProperties;
    sk::Ref<sk::GameObject> trailRenderes;
    sk::Ref<sk::GameObject> particleEffect;

    void OnEnable() override;

private:
    sk::Ref<CameraFollow> _cameraFollow;
};
