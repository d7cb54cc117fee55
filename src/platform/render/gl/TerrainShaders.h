// GLSL of the ground (see TerrainMaterial.h); no version line, as in Shaders.h. Light, fog and the large
// patches are worked out per vertex, which a smooth height field hides; the layer blend and the pattern are
// per pixel, so the borders between layers (shore, rock, high ground) follow the ground's real shape
// instead of its grid. One texture fetch per pixel: on a software rasterizer each costs about as much as
// all the other shading. Built in three forms: as the meshes, tiles the plane's shadow can reach take
// RECEIVES_SHADOW, which keeps the sun's light apart so the fragment can take it away (kShadowVertexPart
// and kShadowFragmentPart go in front). Tiles wholly far off take FAR_GROUND instead: out there the
// trilinear fetch only ever returns the pattern's average, so the average comes in as a constant and the
// ground's dearest per-pixel step goes.
// The fragment stage reads no uniforms but its samplers: its colours, bands, light and fog come in front of
// it as constants (kGroundConstants names them; Device bakes one program per set of values), because on a
// software rasterizer every uniform a fragment reads costs more than the arithmetic done with it.
#pragma once

namespace sk::gl::shaders {

inline constexpr const char* kTerrainVertex = R"(
invariant gl_Position;  // a receiver is drawn by two programs, the depth test matching them
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
uniform mat4 uModel;
uniform mat3 uNormalMatrix;
uniform mat4 uViewProj;
uniform vec3 uCameraPos;
uniform vec3 uLightDir;
uniform vec3 uFog;
uniform vec4 uScales;
out vec4 vWorld;  // position, fog
out vec4 vShade;  // sunlit share, slope, large patch, nearness
void main() {
    vec4 world = uModel * vec4(aPosition, 1.0);
    // Large patches from a few waves per vertex: a second pattern fetch per pixel would cost as much as
    // the rest of the ground's shading.
    vec2 q = world.xz * uScales.x;
    float patch = 0.7 * sin(q.x + 1.7 * sin(0.63 * q.y)) * sin(1.31 * q.y + 1.3 * sin(0.77 * q.x));
    vec3 n = normalize(uNormalMatrix * aNormal);
    float d = length(world.xyz - uCameraPos);
    vWorld = vec4(world.xyz, mix(1.0, clamp((uFog.y - d) * uFog.z, 0.0, 1.0), uFog.x));
    vShade = vec4(max(dot(n, -uLightDir), 0.0), 1.0 - n.y, patch, clamp(1.0 - d * uScales.z, 0.0, 1.0));
    ShadowPrepare(world.xyz);
    gl_Position = uViewProj * world;
}
)";

// The constants the ground's fragment stage is built with, in this order (see GroundConstants in
// SceneRenderer.cpp). Each band is a smoothstep written as curve(x * scale + offset).
inline constexpr const char* kGroundConstants[] = {
    "vec3 kShore",       "vec3 kLow",          "vec3 kHigh",     "vec3 kRock",     "vec3 kPeak",
    "vec4 kBandScale",   // shore, peak, rock bands; 1 / peak height
    "vec4 kBandOffset",  // the same bands' offsets
    "vec4 kWobble",      // 2, 1 and 6 blend widths; the pattern's contrast
    "vec4 kPatternMean", "float kDetailScale", "vec3 kFogColor", "vec3 kSunColor", "vec3 kAmbient"};

inline constexpr const char* kTerrainFragment = R"(
in vec4 vWorld;
in vec4 vShade;
uniform sampler2D uTexture;
layout(location = 0) out vec4 fragColor;
void main() {
#ifdef FAR_GROUND
    vec4 fine = kPatternMean;
#else
    vec4 fine = texture(uTexture, vWorld.xz * kDetailScale);
#endif
    vec4 p = (fine - 0.5) * (0.4 + 0.6 * vShade.w) + vShade.z;
    // The pattern also wobbles the borders between layers, so no line is straight.
    float h = vWorld.y + p.a * kWobble.x;
    vec4 t = clamp(vec4(h + p.g * kWobble.y, h + p.a * kWobble.z, vShade.y + p.b * 0.12, h) * kBandScale +
                   kBandOffset + vec4(0.0, 0.0, 0.0, p.r * 0.3), 0.0, 1.0);
    vec3 band = t.xyz * t.xyz * (3.0 - 2.0 * t.xyz);
    float k = kWobble.w;
    vec3 ground = mix(kLow, kHigh, t.w) * (1.0 + k * p.r);
    vec3 c = mix(kShore * (1.0 + k * 0.6 * p.g), ground, band.x);
    c = mix(c, kPeak * (1.0 + k * 0.3 * p.a), band.y);
    c = mix(c, kRock * (1.0 + k * 1.2 * p.b), band.z);
    vec3 light = kAmbient + kSunColor * (vShade.x * SunVisibility());
    fragColor = vec4(mix(kFogColor, c * light, vWorld.w), 1.0);
}
)";

}  // namespace sk::gl::shaders
