// The three skies of the levels: cold and overcast over snow, hot and hazy over the desert, fresh with
// fair-weather clouds over the forest. Each is a look for the engine's procedural sky.
//
//   sk::RenderSettings::skybox = art::CreateSkyMaterial(art::SkyKind::Forest);
//   art::ApplySkyAmbience(art::SkyKind::Forest);   // haze in the horizon's colour, ambient light
#pragma once
#include <memory>

#include "platform/render/Material.h"
#include "platform/render/Sky.h"

namespace art {

// In the order of the level data's sky names and of the scene's sky materials.
enum class SkyKind { Snow = 0, Desert = 1, Forest = 2 };

sk::SkyLook SkyLookOf(SkyKind kind);
// A sky material named "Sky Snow", "Sky Desert" or "Sky Forest".
std::shared_ptr<sk::Material> CreateSkyMaterial(SkyKind kind);
void ApplySkyAmbience(SkyKind kind);

}  // namespace art
