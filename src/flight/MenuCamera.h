// The camera of a menu backdrop: it orbits a target by turning a pivot that carries it, spins slowly by
// itself in the direction of the player's last sideways drag, follows drags round and up or down within
// a small range, and fades in from half-dark when it starts.
//
//   pivot (at the target) -> camera with MenuCamera { target, _tempTransform = pivot }
#pragma once
#include <glm/glm.hpp>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

class MenuCamera : public sk::Component {
public:
    sk::Ref<sk::GameObject> target;
    float smooth = 0.03f, distance = 5.0f;  // kept for the scenes that set them; no motion reads them
    float speed = 0.0f, yOffset = 0.0f;     // likewise
    float startCameraDis = 0.0f;
    float response = 2.0f;  // orbit rate per pixel of drag
    sk::Ref<sk::GameObject> _tempTransform;

    void Start() override;
    void Update() override;
    void LateUpdate() override;

    void SetCameraDistance();
    void MoveTheCamera();

    bool Dragging() const { return isSingleTouchEnabled; }
    float HeadingRate() const { return xOffset; }
    float PitchRate() const { return yOffset1; }

private:
    void TrackPointer();
    void FollowDrag();

    bool _rotateAround = false;
    bool isSingleTouchEnabled = false;
    glm::vec3 initialPos{0.0f};
    float xDiff = 0.0f, yDiff = 0.0f;
    float xOffset = 0.0f;
    float touchRightLimit = 0.0f, touchLeftLimit = 0.0f;
    float tempXDiff = 0.0f;
    float yOffset1 = 0.0f;
};
