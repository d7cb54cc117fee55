// The chase camera on the flying scene's main camera: opens each level with a zoom toward the plane,
// then places itself behind the plane by its effect setting. Frozen where it is once the plane crashed.
#pragma once
#include <glm/glm.hpp>

#include "flight/CameraFollowEffects.h"
#include "platform/core/GameObject.h"

class CameraFollow : public sk::Component {
public:
    sk::Ref<sk::GameObject> target;
    float smooth = 0.01f;
    float distance = 25.0f;
    float yOffset = 0.0f;
    float speed = 0.0f;  // declared, not read
    CameraFollowEffects _cameraEffect = CameraFollowEffects::Effect1;
    bool setFirstFrame = false;  // declared, not read
    bool normalEffect = false;
    bool _slowAtEnd = false;  // declared, not read
    float smoothStart = 0.0f;
    float distanceStart = 0.0f;

    void Start() override;
    void Update() override;
    void LateUpdate() override;

    void SetTheValues();
    void SetBackValues();
    void SetForFirstTIme();
    void After();
    const sk::MethodTable& Methods() const override;

    bool ZoomFinished() const { return setCamera; }

private:
    // The damped heading follow: the camera's heading a′ and the rotation about the up axis by it.
    glm::quat HeadingFollow();
    void PlaceExactly();

    float yVelocity = 0.0f;
    float xVelocity = 0.0f;  // declared, not read
    glm::vec3 _pos{0.0f};
    CameraFollowEffects _effect = CameraFollowEffects::Effect1;
    bool setCamera = false;
};
