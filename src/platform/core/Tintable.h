// Anything with a colour that tweens and fades can drive: UI images and texts, renderer materials, lights.
// Components that carry a colour also derive from this, so colour operations find them by one type.
#pragma once
#include <glm/glm.hpp>

namespace sk {

class Tintable {
public:
    virtual ~Tintable() = default;
    virtual glm::vec4 GetColor() const = 0;
    virtual void SetColor(const glm::vec4& color) = 0;
};

// An opacity that multiplies the opacity of everything below its object (UI opacity groups).
class OpacityGroup {
public:
    virtual ~OpacityGroup() = default;
    virtual float GetAlpha() const = 0;
    virtual void SetAlpha(float alpha) = 0;
};

}  // namespace sk
