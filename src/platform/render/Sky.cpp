#include "platform/render/Sky.h"

#include "platform/render/Material.h"
#include "platform/render/RenderSettings.h"

namespace sk {

SkyLook Sky::Look(SkyKind kind) {
    SkyLook look;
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

std::shared_ptr<Material> Sky::CreateMaterial(SkyKind kind) {
    auto material = CreateMaterial(Look(kind));
    static const char* const names[] = {"Sky Snow", "Sky Desert", "Sky Forest"};
    material->name = names[static_cast<int>(kind)];
    return material;
}

std::shared_ptr<Material> Sky::CreateMaterial(const SkyLook& look) {
    auto m = Material::Create(ShaderKind::Sky, look.horizonColor);
    m->name = "Sky";
    m->SetVector("_ZenithColor", look.zenithColor);
    m->SetVector("_HorizonColor", look.horizonColor);
    m->SetVector("_GroundColor", look.groundColor);
    m->SetVector("_SunColor", look.sunColor);
    m->SetVector("_CloudColor", look.cloudColor);
    m->SetVector("_SunDirection", glm::vec4(look.sunDirection, 0.0f));
    m->SetVector("_FogColor", look.fogColor);
    m->SetVector("_AmbientLight", look.ambientLight);
    m->SetFloat("_SunSize", look.sunSize);
    m->SetFloat("_Clouds", look.clouds);
    m->SetFloat("_CloudScale", look.cloudScale);
    m->SetFloat("_CloudSpeed", look.cloudSpeed);
    m->SetFloat("_Haze", look.haze);
    return m;
}

SkyLook Sky::LookOf(const Material& m) {
    const SkyLook d;
    SkyLook look;
    look.zenithColor = m.GetVector("_ZenithColor", d.zenithColor);
    look.horizonColor = m.GetVector("_HorizonColor", d.horizonColor);
    look.groundColor = m.GetVector("_GroundColor", d.groundColor);
    look.sunColor = m.GetVector("_SunColor", d.sunColor);
    look.cloudColor = m.GetVector("_CloudColor", d.cloudColor);
    look.sunDirection = glm::vec3(m.GetVector("_SunDirection", glm::vec4(d.sunDirection, 0.0f)));
    look.fogColor = m.GetVector("_FogColor", d.fogColor);
    look.ambientLight = m.GetVector("_AmbientLight", d.ambientLight);
    look.sunSize = m.GetFloat("_SunSize", d.sunSize);
    look.clouds = m.GetFloat("_Clouds", d.clouds);
    look.cloudScale = m.GetFloat("_CloudScale", d.cloudScale);
    look.cloudSpeed = m.GetFloat("_CloudSpeed", d.cloudSpeed);
    look.haze = m.GetFloat("_Haze", d.haze);
    return look;
}

void Sky::ApplyAmbience(SkyKind kind) {
    const SkyLook look = Look(kind);
    RenderSettings::fogColor = look.fogColor;
    RenderSettings::ambientLight = look.ambientLight;
}

}  // namespace sk
