// Scrolls its object's texture with the game clock (water, clouds, a moving belt): along x, or along y,
// which wins when both are set.
#pragma once
#include <memory>

#include "platform/core/Component.h"

namespace sk {
class GameObject;
class Material;
}  // namespace sk

class ShaderMovement : public sk::Component {
public:
    bool xAxis = false;
    bool yAxis = false;
    float offset = 0.0f;
    float scrollSpeed = 0.0f;

    void Start() override;
    void Update() override;

private:
    std::shared_ptr<sk::Material> _mat;
    sk::GameObject* _obj = nullptr;
};
