// GLSL of the ground (see TerrainMaterial.h); no version line, as in Shaders.h. Light, fog and the large
// patches are worked out per vertex, which a smooth height field hides; the layer blend and the pattern are
// per pixel, so the borders between layers (shore, rock, high ground) follow the ground's real shape
// instead of its grid. One texture fetch per pixel: on a software rasterizer each costs about as much as
// all the other shading. Built in three forms: as the meshes, tiles the plane's shadow can reach take
// RECEIVES_SHADOW, which keeps the sun's light apart so the fragment can take it away (kShadowVertexPart
// and kShadowFragmentPart go in front). Tiles wholly far off take FAR_GROUND instead: out there the
// trilinear fetch only ever returns the pattern's average, so the average comes in as a uniform and the
// ground's dearest per-pixel step goes.
#pragma once

namespace sk::gl::shaders {

inline constexpr const char* kTerrainVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
uniform mat4 uModel;
uniform mat3 uNormalMatrix;
uniform mat4 uViewProj;
uniform vec3 uCameraPos;
uniform vec3 uLightDir;
uniform vec3 uLightColor;
uniform vec3 uAmbient;
uniform vec3 uFog;
uniform vec4 uScales;
out vec3 vWorld;
out vec3 vAmbient;
out vec3 vSun;
out float vSlope;
out float vFog;
out float vPatch;
out float vNear;
void main() {
    vec4 world = uModel * vec4(aPosition, 1.0);
    // Large patches from a few waves per vertex: a second pattern fetch per pixel would cost as much as
    // the rest of the ground's shading.
    vec2 q = world.xz * uScales.x;
    vPatch = 0.7 * sin(q.x + 1.7 * sin(0.63 * q.y)) * sin(1.31 * q.y + 1.3 * sin(0.77 * q.x));
    vec3 n = normalize(uNormalMatrix * aNormal);
    vAmbient = uAmbient;
    vSun = uLightColor * max(dot(n, -uLightDir), 0.0);
    vSlope = 1.0 - n.y;
    vWorld = world.xyz;
    ShadowPrepare(world.xyz);
    float d = length(world.xyz - uCameraPos);
    vNear = clamp(1.0 - d * uScales.z, 0.0, 1.0);
    vFog = mix(1.0, clamp((uFog.y - d) * uFog.z, 0.0, 1.0), uFog.x);
    gl_Position = uViewProj * world;
}
)";

inline constexpr const char* kTerrainFragment = R"(
in vec3 vWorld;
in vec3 vAmbient;
in vec3 vSun;
in float vSlope;
in float vFog;
in float vPatch;
in float vNear;
uniform sampler2D uTexture;
uniform vec4 uPatternMean;
uniform vec3 uFogColor;
uniform vec3 uShore;
uniform vec3 uLow;
uniform vec3 uHigh;
uniform vec3 uRock;
uniform vec3 uPeak;
uniform vec4 uLevels;
uniform vec4 uScales;
layout(location = 0) out vec4 fragColor;
void main() {
#ifdef FAR_GROUND
    vec4 fine = uPatternMean;
#else
    vec4 fine = texture(uTexture, vWorld.xz * uScales.y);
#endif
    vec4 p = (fine - 0.5) * (0.4 + 0.6 * vNear) + vPatch;
    // The pattern also wobbles the borders between layers, so no line is straight.
    float w = uLevels.w;
    float h = vWorld.y + p.a * 2.0 * w;
    float shore = 1.0 - smoothstep(uLevels.x - w, uLevels.x + w, h + p.g * w);
    float peak = smoothstep(uLevels.y - 3.0 * w, uLevels.y + 3.0 * w, h + p.a * 6.0 * w);
    float rock = smoothstep(uLevels.z - 0.05, uLevels.z + 0.05, vSlope + p.b * 0.12);
    float k = uScales.w;
    vec3 ground = mix(uLow, uHigh, clamp(h / max(uLevels.y, 1.0) + p.r * 0.3, 0.0, 1.0)) * (1.0 + k * p.r);
    vec3 c = mix(ground, uShore * (1.0 + k * 0.6 * p.g), shore);
    c = mix(c, uPeak * (1.0 + k * 0.3 * p.a), peak);
    c = mix(c, uRock * (1.0 + k * 1.2 * p.b), rock);
    fragColor = vec4(mix(uFogColor, c * (vAmbient + vSun * SunVisibility()), vFog), 1.0);
}
)";

}  // namespace sk::gl::shaders
