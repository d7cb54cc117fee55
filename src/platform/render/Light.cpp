/*
 * Lights enter the current engine's registry for as long as they live, and Main searches it afresh
 * on each call, so disabling the first light hands its role to the next enabled one.
 */
#include "platform/render/Light.h"

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/core/Transform.h"

namespace sk {
namespace {
Registry<Light>& Live() {
    return Engine::Current().RegistryOf<Light>();
}
}  // namespace

Light::Light() {
    Live().Add(this);
}
Light::~Light() {
    Live().Remove(this);
}

const std::vector<Light*>& Light::All() {
    return Live().All();
}

Light* Light::Main() {
    for (Light* l : Live().All())
        if (l->IsActiveAndEnabled()) return l;
    return nullptr;
}

glm::vec3 Light::Direction() const {
    return glm::normalize(GetTransform().Forward());
}

}  // namespace sk
