// Ground shaded per pixel: five colours blended by height and slope, each broken up by one channel of a
// pattern texture (see NoiseTexture.h), stronger near the camera, and by large soft patches. A material of
// ShaderKind::Terrain whose properties (named below) carry the shading.
//
//   sk::TerrainShading shading;                      // the game picks its colours and levels
//   shading.patterns = sk::PackChannels(128, {...});
//   renderer->SetSharedMaterial(sk::CreateTerrainMaterial(shading));
#pragma once
#include <glm/glm.hpp>

#include <memory>

namespace sk {

class Material;
class Texture;

struct TerrainShading {
    // Colour layers; the pattern channel that breaks each up is in brackets.
    glm::vec4 shoreColor{0.86f, 0.80f, 0.60f, 1.0f};  // "_ShoreColor" (g): by the water
    glm::vec4 lowColor{0.36f, 0.62f, 0.28f, 1.0f};    // "_LowColor" (r): the ground's own, low down
    glm::vec4 highColor{0.26f, 0.45f, 0.22f, 1.0f};   // "_HighColor" (r): the same ground higher up
    glm::vec4 rockColor{0.50f, 0.46f, 0.42f, 1.0f};   // "_RockColor" (b): steep slopes
    glm::vec4 peakColor{0.93f, 0.95f, 0.97f, 1.0f};   // "_PeakColor" (a): crests
    // "_Levels": heights and slope where the layers meet.
    float shoreTop = 1.5f;    // shore below, ground above
    float peakStart = 38.0f;  // the crest colour above
    float rockSlope = 0.35f;  // rock steeper than this (0 flat .. 1 vertical)
    float blendWidth = 1.0f;  // metres over which shore and ground meet; peak and rock scale with it
    // "_Scales": sizes in metres, and how far the pattern shows at full strength.
    // Large patches, about six times this across, keep wide slopes from looking flat.
    float patchSize = 14.0f;
    float detailSize = 7.0f;  // one repeat of the pattern: close enough to show speed and height when low
    float detailDistance = 160.0f;
    float contrast = 0.5f;  // how strongly the patterns vary each colour
    // The main texture; null gives flat colours. "_PatternMean" is its average, which far ground uses.
    std::shared_ptr<Texture> patterns;
};

std::shared_ptr<Material> CreateTerrainMaterial(const TerrainShading& shading);

}  // namespace sk
