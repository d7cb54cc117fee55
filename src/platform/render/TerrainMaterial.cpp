#include "platform/render/TerrainMaterial.h"

#include "platform/render/Material.h"
#include "platform/render/Texture.h"

namespace sk {

std::shared_ptr<Material> CreateTerrainMaterial(const TerrainShading& s) {
    auto m = Material::Create(ShaderKind::Terrain);
    m->name = "Terrain";
    m->mainTexture = s.patterns;
    m->SetVector("_ShoreColor", s.shoreColor);
    m->SetVector("_LowColor", s.lowColor);
    m->SetVector("_HighColor", s.highColor);
    m->SetVector("_RockColor", s.rockColor);
    m->SetVector("_PeakColor", s.peakColor);
    m->SetVector("_Levels", {s.shoreTop, s.peakStart, s.rockSlope, s.blendWidth});
    m->SetVector("_Scales", {1.0f / s.patchSize, 1.0f / s.detailSize, 1.0f / s.detailDistance, s.contrast});
    return m;
}

}  // namespace sk
