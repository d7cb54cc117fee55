#include "art/Skies.h"

namespace art {

sk::SkyLook SkyLookOf(SkyKind kind) {
    sk::SkyLook look;
    switch (kind) {
        case SkyKind::Snow:
            // Pale, cold and overcast: the horizon fades into the snowfields.
            look.zenithColor = {0.42f, 0.55f, 0.72f, 1.0f};
            look.horizonColor = {0.86f, 0.90f, 0.95f, 1.0f};
            look.groundColor = {0.76f, 0.80f, 0.86f, 1.0f};
            look.sunColor = {1.0f, 0.97f, 0.92f, 1.0f};
            look.cloudColor = {0.95f, 0.96f, 0.98f, 1.0f};
            look.sunDirection = {-0.4f, 0.35f, 0.85f};
            look.sunSize = 0.03f;
            look.clouds = 0.55f;
            look.cloudScale = 1.4f;
            look.haze = 0.3f;
            look.fogColor = {0.84f, 0.88f, 0.93f, 1.0f};
            look.ambientLight = {0.55f, 0.58f, 0.64f, 1.0f};
            break;
        case SkyKind::Desert:
            // Hot and clear: a deep sky over a bright, hazy band of dust.
            look.zenithColor = {0.20f, 0.42f, 0.78f, 1.0f};
            look.horizonColor = {0.93f, 0.84f, 0.66f, 1.0f};
            look.groundColor = {0.82f, 0.74f, 0.60f, 1.0f};
            look.sunColor = {1.0f, 0.93f, 0.72f, 1.0f};
            look.cloudColor = {1.0f, 0.98f, 0.94f, 1.0f};
            look.sunDirection = {0.2f, 0.75f, 0.63f};
            look.sunSize = 0.045f;
            look.clouds = 0.0f;
            look.haze = 0.85f;
            look.fogColor = {0.90f, 0.82f, 0.66f, 1.0f};
            look.ambientLight = {0.50f, 0.46f, 0.40f, 1.0f};
            break;
        case SkyKind::Forest:
            // Fresh blue with fair-weather clouds.
            look.zenithColor = {0.22f, 0.46f, 0.85f, 1.0f};
            look.horizonColor = {0.70f, 0.84f, 0.95f, 1.0f};
            look.groundColor = {0.62f, 0.72f, 0.76f, 1.0f};
            look.sunColor = {1.0f, 0.96f, 0.84f, 1.0f};
            look.cloudColor = {1.0f, 1.0f, 1.0f, 1.0f};
            look.sunDirection = {0.35f, 0.6f, 0.72f};
            look.sunSize = 0.035f;
            look.clouds = 0.4f;
            look.cloudScale = 1.0f;
            look.haze = 0.15f;
            look.fogColor = {0.70f, 0.82f, 0.92f, 1.0f};
            look.ambientLight = {0.42f, 0.46f, 0.50f, 1.0f};
            break;
    }
    return look;
}

std::shared_ptr<sk::Material> CreateSkyMaterial(SkyKind kind) {
    auto material = sk::Sky::CreateMaterial(SkyLookOf(kind));
    static const char* const names[] = {"Sky Snow", "Sky Desert", "Sky Forest"};
    material->name = names[static_cast<int>(kind)];
    return material;
}

void ApplySkyAmbience(SkyKind kind) {
    sk::Sky::ApplyAmbience(SkyLookOf(kind));
}

}  // namespace art
