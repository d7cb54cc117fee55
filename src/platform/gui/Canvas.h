// The root of a UI layout, drawn by its own orthographic UI camera.
//
// The camera's world frame: the canvas fills the camera's view on a plane `planeDistance` in front of it,
// and the view is 2 x orthographicSize world units high (10 by default). The camera a canvas makes sits
// at (0, 0, -10) looking along +z, so the canvas spans world y -5..+5 and x -5·aspect..+5·aspect at z = 0
// whatever the window's size. On the 1280 x 800 reference screen a world unit is 80 reference pixels, and
// the world-space constants of the game's UI code (a handle at height -3.5, one-unit slides) keep their
// place on the screen at any size. That camera sees only the UI layer (5) and clears nothing but depth;
// 3-D cameras should leave the layer out (see UiLayer.h). A given camera is used as it is set up.
//
//   GameObject* root = sk::ui::CreateObject("HUD");
//   auto* canvas = root->AddComponent<sk::ui::Canvas>();   // makes "HUD Camera" when it wakes
//   root->AddComponent<sk::ui::CanvasScaler>()->matchWidthOrHeight = 0.5f;
//
// Canvases draw in increasing sortingOrder (then creation order); the pointer tests them the other way
// round. A canvas below another canvas is laid out and drawn as part of the outer one.
#pragma once
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <vector>

#include "platform/core/Component.h"

namespace sk {
class Camera;
}

namespace sk::ui {

class RectTransform;

class Canvas : public Component {
public:
    Canvas();
    ~Canvas() override;

    int sortingOrder = 0;
    float planeDistance = 10.0f;
    // The camera that draws this canvas; when empty as the canvas wakes (or later), it makes its own.
    Ref<Camera> uiCamera;

    // Every live canvas, in creation order.
    static const std::vector<Canvas*>& All();
    // Root canvases of active objects, in drawing order (lowest sortingOrder first).
    static std::vector<Canvas*> DrawOrder();
    // Lays out every root canvas again if the screen, its scaler or its camera changed.
    static void RefreshAll();

    bool IsRootCanvas() const;
    Camera* GetCamera();
    // Screen pixels per canvas unit.
    float ScaleFactor() const { return scaleFactor_; }
    // The distance from the camera at which the canvas stands (planeDistance kept inside its clip range).
    float PlaneDistance() const { return distance_; }
    // Places the canvas in front of its camera and sizes it to the camera's rectangle; lays the whole
    // layout out again when anything of that changed.
    void Refresh();

    void Awake() override;
    void OnDestroy() override;

private:
    Camera* MakeCamera();

    float scaleFactor_ = 1.0f;
    // What the last refresh was made for.
    glm::vec2 pixels_{0.0f};
    glm::vec3 cameraPosition_{0.0f};
    glm::quat cameraRotation_{1, 0, 0, 0};
    float orthographicSize_ = 0.0f;
    float distance_ = 0.0f;
    bool refreshed_ = false;
    bool refreshing_ = false;
    bool ownsCamera_ = false;
};

}  // namespace sk::ui
