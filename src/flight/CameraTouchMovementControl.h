// A free-look camera: a one-finger drag turns it (heading without limit, pitch between two limits), and a
// flick keeps it turning while the rates die out. Its local position glides to `targetPos`.
#pragma once
#include <glm/glm.hpp>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

class CameraTouchMovementControl : public sk::Component {
public:
    enum class eCAMERA_MODE { FreeHand = 0, Static = 1 };

    struct Statics {
        sk::Ref<CameraTouchMovementControl> Instance;
    };
    static Statics statics;
    static inline sk::Ref<CameraTouchMovementControl>& Instance = statics.Instance;

    float response = 0.1f;  // degrees per pixel of drag
    float yMinLimit = 10.0f, yMaxLimit = 80.0f;
    float zoomMinimum = 25.0f, zoomMaximum = 75.0f, zoomResponse = 0.1f;  // kept for the scenes; not read
    eCAMERA_MODE mCameraMode = eCAMERA_MODE::FreeHand;                    // likewise
    sk::Ref<sk::GameObject> _cameraObj;                                   // likewise

    void Awake() override;
    void Start() override;
    void Update() override;

    static float ClampAngle(float angle, float min, float max);

    bool Dragging() const { return isSingleTouchEnabled; }
    bool TwoFingers() const { return isMultiTouchEnabled; }

private:
    void TrackTouches();

    bool isSingleTouchEnabled = false;
    bool isMultiTouchEnabled = false;
    glm::vec3 initialPos{0.0f};
    float xDiff = 0.0f, yDiff = 0.0f;
    float xOffset = 0.0f, yOffset = 0.0f;
    glm::vec3 eulerAngle{0.0f};
    float fieldOfView = 0.0f;
    float zoomOffset = 0.0f, diffInMag = 0.0f;
    float touchRightLimit = 0.0f, touchLeftLimit = 0.0f;
    float FreeHandCameraZoomValue = 0.0f;
    glm::vec3 targetPos{0.0f};
    float f_PosLerpSpeed = 2.0f;
};
inline CameraTouchMovementControl::Statics CameraTouchMovementControl::statics;
