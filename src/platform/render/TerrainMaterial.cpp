/*
 * Packs a TerrainShading into a material's named vectors: colours go in unchanged, scalars are
 * grouped by four, and sizes are stored as reciprocals. The average of the pattern texture is
 * worked out here once, so later changes to the settings or to the texture's pixels do not reach a
 * material already made.
 */
#include "platform/render/TerrainMaterial.h"

#include "platform/render/Image.h"
#include "platform/render/Material.h"
#include "platform/render/Texture.h"

#include <vector>

namespace sk {
namespace {

// What the pattern's smallest mip level holds: far ground is shaded with it instead of a fetch.
glm::vec4 PatternMean(const Texture* patterns) {
    // Mid grey stands in for a missing or empty picture, which also keeps the division below from
    // dividing by zero pixels.
    if (!patterns || patterns->Pixels().Empty()) return glm::vec4(0.5f);
    const std::vector<uint8_t>& rgba = patterns->Pixels().rgba;
    glm::dvec4 sum(0.0);
    for (size_t i = 0; i + 3 < rgba.size(); i += 4)
        sum += glm::dvec4(rgba[i], rgba[i + 1], rgba[i + 2], rgba[i + 3]);
    // Divides by 255 and by the pixel count at once: two pixels with red 0 and 255 give 255 / (255
    // * 2) = 0.5.
    return glm::vec4(sum / (255.0 * static_cast<double>(rgba.size() / 4)));
}

}  // namespace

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
    // The three sizes are divisors and must not be zero; the defaults 14, 7 and 160 become about
    // 0.071, 0.143 and 0.00625.
    m->SetVector("_Scales", {1.0f / s.patchSize, 1.0f / s.detailSize, 1.0f / s.detailDistance, s.contrast});
    m->SetVector("_PatternMean", PatternMean(s.patterns.get()));
    return m;
}

}  // namespace sk
