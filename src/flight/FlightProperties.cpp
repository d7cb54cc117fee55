/*
 * Runs whenever the plane is enabled, so the plane enabled last is the one the run uses.
 */
#include "flight/FlightProperties.h"

#include "missions/GameManager.h"
#include "platform/render/Camera.h"

void FlightProperties::OnEnable() {
    _flightProperties.airEffect = particleEffect;
    if (GameManager* manager = GameManager::_manager.Get()) {
        // The record's address is handed over, not a copy, so this component must outlive its use.
        manager->_currentFlight = &_flightProperties;
        manager->_currentFlightGameObject = GetGameObject();
        manager->trailRendereObjs = trailRenderes;
    }
    sk::Camera* main = sk::Camera::Main();
    _cameraFollow = main ? main->GetGameObject()->GetComponent<CameraFollow>() : nullptr;
    if (_cameraFollow) {
        _cameraFollow->distance = _flightProperties.cameraDistance;
        _cameraFollow->yOffset = _flightProperties.Yoffset;
    }
}
