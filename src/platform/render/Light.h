// The sun: a directional light shining along its object's forward. The scene is lit by the first enabled
// light; RenderSettings::ambientLight fills what it does not reach.
#pragma once
#include <glm/glm.hpp>

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Tintable.h"

namespace sk {

class Light : public Component, public Tintable {
public:
    Light();
    ~Light() override;

    glm::vec4 color{1.0f, 0.97f, 0.92f, 1.0f};
    float intensity = 1.0f;

    glm::vec4 GetColor() const override { return color; }
    void SetColor(const glm::vec4& c) override { color = c; }

    // The way the light travels (unit length, world space).
    glm::vec3 Direction() const;

    // The light that lights the scene: the first enabled one in creation order, or null.
    static Light* Main();
    static const std::vector<Light*>& All();
};

}  // namespace sk
