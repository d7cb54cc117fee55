#include "art/Skies.h"

#include "platform/render/RenderSettings.h"

namespace art {
namespace {

// What the sky shows right at the horizon, haze band included: the fog fades the land into exactly this,
// so distant hills melt into the sky instead of standing out against it.
glm::vec4 HorizonHaze(const sk::SkyLook& look) {
    const glm::vec4 white(1.0f);
    return glm::mix(look.horizonColor, glm::mix(look.horizonColor, white, 0.3f), look.haze);
}

struct FogRange {
    float start, end;
};

// Each sky's visibility; all end short of the cameras' 3,000 m far plane, so nothing is ever cut off.
FogRange FogRangeOf(SkyKind kind) {
    switch (kind) {
        case SkyKind::Snow:
            return {150.0f, 1900.0f};
        case SkyKind::Desert:
            return {200.0f, 2200.0f};
        case SkyKind::Forest:
            break;
    }
    return {300.0f, 2600.0f};
}

}  // namespace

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
            look.ambientLight = {0.42f, 0.46f, 0.50f, 1.0f};
            break;
    }
    look.fogColor = HorizonHaze(look);
    // Below the horizon the same haze: it shows only past the far plane (where the fogged sea meets it
    // seamlessly) and to a camera that has ended up under the ground, which looks down into fog.
    look.groundColor = look.fogColor;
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
    const FogRange range = FogRangeOf(kind);
    sk::RenderSettings::fog = true;
    sk::RenderSettings::fogStartDistance = range.start;
    sk::RenderSettings::fogEndDistance = range.end;
}

}  // namespace art
