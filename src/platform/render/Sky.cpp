/*
 * Converts between a SkyLook and a sky material, whose named properties are the only storage for
 * the look. CreateMaterial and LookOf must use the same names, so a new field needs a line in both
 * or it is lost on the way back. ApplyAmbience works from the look, not the material.
 */
#include "platform/render/Sky.h"

#include "platform/render/Material.h"
#include "platform/render/RenderSettings.h"

namespace sk {

std::shared_ptr<Material> Sky::CreateMaterial(const SkyLook& look) {
    auto m = Material::Create(ShaderKind::Sky, look.horizonColor);
    m->name = "Sky";
    m->SetVector("_ZenithColor", look.zenithColor);
    m->SetVector("_HorizonColor", look.horizonColor);
    m->SetVector("_GroundColor", look.groundColor);
    m->SetVector("_SunColor", look.sunColor);
    m->SetVector("_CloudColor", look.cloudColor);
    // Stored as four components with w at 0; LookOf drops the w again.
    m->SetVector("_SunDirection", glm::vec4(look.sunDirection, 0.0f));
    // Fog and ambient colours are kept too, so a look read back with LookOf can be handed to
    // ApplyAmbience.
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
    // A default look supplies the fallback for each property the material lacks.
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

// Changes two colours only: whether fog is on, and its distances, stay as they were.
void Sky::ApplyAmbience(const SkyLook& look) {
    RenderSettings::fogColor = look.fogColor;
    RenderSettings::ambientLight = look.ambientLight;
}

}  // namespace sk
