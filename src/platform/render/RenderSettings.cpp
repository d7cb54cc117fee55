/*
 * Restores the look to RenderLook's starting values, repeated here and to be kept equal; quality
 * stays untouched.
 */
#include "platform/render/RenderSettings.h"

#include "platform/render/Material.h"

namespace sk {

void RenderSettings::Reset() {
    fog = false;
    fogColor = {0.72f, 0.80f, 0.88f, 1.0f};
    fogStartDistance = 100.0f;
    fogEndDistance = 600.0f;
    ambientLight = {0.42f, 0.44f, 0.50f, 1.0f};
    skybox.reset();
}

}  // namespace sk
