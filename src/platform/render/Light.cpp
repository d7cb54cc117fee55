#include "platform/render/Light.h"

#include <algorithm>

#include "platform/core/Transform.h"

namespace sk {
namespace {
std::vector<Light*>& Registry() {
    static std::vector<Light*> lights;
    return lights;
}
}  // namespace

Light::Light() {
    Registry().push_back(this);
}
Light::~Light() {
    std::erase(Registry(), this);
}

const std::vector<Light*>& Light::All() {
    return Registry();
}

Light* Light::Main() {
    for (Light* l : Registry())
        if (l->IsActiveAndEnabled()) return l;
    return nullptr;
}

glm::vec3 Light::Direction() const {
    return glm::normalize(GetTransform().Forward());
}

}  // namespace sk
