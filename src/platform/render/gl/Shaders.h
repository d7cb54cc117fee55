// GLSL sources of every program. They carry no version line: Program.cpp puts "#version 330 core" in
// front on desktop GL and "#version 300 es" with default precisions under OpenGL ES / WebGL 2, and the
// bodies use only what both accept (explicit float literals, layout locations, texture()).
#pragma once

namespace sk::gl::shaders {

// The plane's shadow: a depth map seen from the sun over the casters' bounds (the shadow pass draws it).
// Any lit shader can receive it: put kShadowVertexPart in front of its vertex body and call
// ShadowPrepare(world position); put kShadowFragmentPart in front of its fragment body and scale what the sun
// adds by SunVisibility(). Both are empty functions unless RECEIVES_SHADOW is defined, so one source builds
// the cheap variant for everything the shadow cannot reach. Uniforms: uShadowMatrix (world to map, depth
// 0..1 along the light), uShadowMap (a depth texture with comparison, on unit 1).
inline constexpr const char* kShadowVertexPart = R"(
#ifdef RECEIVES_SHADOW
uniform mat4 uShadowMatrix;
out vec3 vShadowCoord;
void ShadowPrepare(vec3 world) { vShadowCoord = (uShadowMatrix * vec4(world, 1.0)).xyz; }
#else
void ShadowPrepare(vec3 world) {}
#endif
)";

inline constexpr const char* kShadowFragmentPart = R"(
#ifdef RECEIVES_SHADOW
uniform highp sampler2DShadow uShadowMap;
in vec3 vShadowCoord;
// 1 in sunlight, down to 0 in the shadow's core; the shadow fades out far below its caster, where a real
// one would be too soft to see.
float SunVisibility() {
    vec3 c = vShadowCoord;
    if (any(greaterThan(abs(c.xy - 0.5), vec2(0.5)))) return 1.0;
    float lit = texture(uShadowMap, vec3(c.xy, min(c.z, 1.0) - 0.002));
    return mix(1.0, lit, 0.85 * (1.0 - smoothstep(0.5, 1.0, c.z)));
}
#else
float SunVisibility() { return 1.0; }
#endif
)";

// With FLAT_FACES (a mesh uploaded in the flat-face layout, FlatFaces.h) the colours are taken from each
// triangle's last vertex, which carries its face's; the texture coordinate is interpolated as usual.
inline constexpr const char* kFaceQualifier = R"(
#ifdef FLAT_FACES
#define FACE flat
#else
#define FACE
#endif
)";

// Lit and unlit meshes: lighting and fog are worked out per vertex (cheap on software rasterizers; our
// large flat surfaces are subdivided so it does not show), the texture per fragment. The fog reaches the
// fragment folded into the interpolated colour rather than as a uniform: a software rasterizer reads
// uniforms slowly, and stores and interpolates every value a vertex hands on, per triangle and per pixel.
// Built twice, with and without TEXTURED: most of our surfaces are vertex-coloured only, and a
// texture fetch per pixel is the dearest thing a software rasterizer does. Meshes the plane's shadow may fall
// on are drawn with RECEIVES_SHADOW as well, which keeps the sun's part apart so the fragment can take it
// away; faceted ones with FLAT_FACES (kFaceQualifier goes in front).
inline constexpr const char* kMeshVertex = R"(
invariant gl_Position;  // a receiver is drawn by two programs, the depth test matching them
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
layout(location = 4) in mat4 aPlacement;  // a copy's, for an instanced mesh; else the identity
uniform mat4 uModel;
uniform mat3 uNormalMatrix;
uniform mat4 uViewProj;
uniform vec3 uCameraPos;
uniform vec3 uLightDir;
uniform vec3 uLightColor;
uniform vec3 uAmbient;
uniform float uLit;
uniform vec4 uColor;
uniform vec4 uTexST;
uniform vec3 uFog;
uniform vec3 uFogColor;
FACE out vec4 vColor;
#ifdef TEXTURED
out vec2 vUv;
FACE out vec3 vHaze;  // what the fog adds over the texture
#endif
#ifdef RECEIVES_SHADOW
FACE out vec3 vSun;
#endif
void main() {
    vec4 world = uModel * (aPlacement * vec4(aPosition, 1.0));
    // A placement turns and scales evenly, so its upper part carries normals as it is.
    vec3 n = normalize(uNormalMatrix * (mat3(aPlacement) * aNormal));
    float diffuse = max(dot(n, -uLightDir), 0.0);
    vec4 base = aColor * uColor;
    // How much of the surface shows through the fog, applied here to every lit term: what reaches the
    // fragment is then one colour to add to, not a colour and a haze to mix.
    float d = length(world.xyz - uCameraPos);
    float fog = mix(1.0, clamp((uFog.y - d) * uFog.z, 0.0, 1.0), uFog.x);
#ifdef RECEIVES_SHADOW
    vColor = vec4(base.rgb * mix(vec3(1.0), uAmbient, uLit) * fog, base.a);
    vSun = base.rgb * uLightColor * (diffuse * uLit * fog);
#else
    vColor = vec4(base.rgb * mix(vec3(1.0), uAmbient + uLightColor * diffuse, uLit) * fog, base.a);
#endif
#ifdef TEXTURED
    vUv = aUv * uTexST.xy + uTexST.zw;
    vHaze = uFogColor * (1.0 - fog);
#else
    vColor.rgb += uFogColor * (1.0 - fog);
#endif
    ShadowPrepare(world.xyz);
    gl_Position = uViewProj * world;
}
)";

inline constexpr const char* kMeshFragment = R"(
FACE in vec4 vColor;
#ifdef TEXTURED
in vec2 vUv;
FACE in vec3 vHaze;
#endif
#ifdef RECEIVES_SHADOW
FACE in vec3 vSun;
#endif
uniform sampler2D uTexture;
layout(location = 0) out vec4 fragColor;
void main() {
    vec4 c = vColor;
#ifdef RECEIVES_SHADOW
    c.rgb += vSun * SunVisibility();
#endif
#ifdef TEXTURED
    c *= texture(uTexture, vUv);
    c.rgb += vHaze;
#endif
    fragColor = c;
}
)";

// The bare path: one flat colour, nothing else.
inline constexpr const char* kFlatVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 4) in mat4 aPlacement;  // as the meshes'
uniform mat4 uModel;
uniform mat4 uViewProj;
void main() { gl_Position = uViewProj * (uModel * (aPlacement * vec4(aPosition, 1.0))); }
)";

inline constexpr const char* kFlatFragment = R"(
uniform vec4 uColor;
layout(location = 0) out vec4 fragColor;
void main() { fragColor = uColor; }
)";

// Drawn after opaque geometry with depth test "less or equal", so only uncovered pixels pay for it: one
// triangle covering the screen at the far plane or, over a sheet that covers what is below it, a fan from
// the zenith down to the lowest elevation the sky can show at (uCap: its radius, the sine and cosine of that
// elevation, its segments), drawn at the far plane's depth (a depth range of 1 to 1). A pixel the sheet
// covers anyway costs as much to reject as a plain one does to shade, and that was three quarters of the
// sky's. The fan's faces lie inside the sphere, so it reaches a little lower between its corners, never
// less far. The clouds come from a baked noise texture: working the noise out per pixel cost a third of a
// software-rendered frame. As with the ground, the fragment stage reads constants (kSkyConstants) instead
// of uniforms; the clouds' drift, which changes every frame, comes through the vertex stage.
inline constexpr const char* kSkyVertex = R"(
uniform mat4 uInvViewProj;  // for the screen-wide triangle
uniform mat4 uViewTurn;     // for the fan: projection times the view's rotation
uniform vec4 uCap;          // radius (0: the screen-wide triangle), sine and cosine of the lowest, segments
uniform vec2 uCloudOffset;
out vec3 vDir;
out vec2 vCloudOffset;
void main() {
    vCloudOffset = uCloudOffset;
    if (uCap.x > 0.0) {
        float a = float(gl_VertexID - 1) * (6.2831853 / uCap.w);
        vDir = gl_VertexID == 0 ? vec3(0.0, 1.0, 0.0) : vec3(uCap.z * cos(a), uCap.y, uCap.z * sin(a));
        gl_Position = uViewTurn * vec4(uCap.x * vDir, 1.0);
        return;
    }
    vec2 p = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2)) * 2.0 - 1.0;
    vec4 farPoint = uInvViewProj * vec4(p, 1.0, 1.0);
    vec4 nearPoint = uInvViewProj * vec4(p, -1.0, 1.0);
    vDir = farPoint.xyz / farPoint.w - nearPoint.xyz / nearPoint.w;
    gl_Position = vec4(p, 1.0, 1.0);
}
)";

// In this order (see DrawSky in SceneRenderer.cpp).
inline constexpr const char* kSkyConstants[] = {"vec3 kZenith",   "vec3 kHorizon",    "vec3 kGround",
                                                "vec3 kSunColor", "vec3 kCloudColor", "vec3 kSunDir",
                                                "vec4 kParams"};  // cosine of the sun's size, cloud cover,
                                                                  // haze, cloud scale

inline constexpr const char* kSkyFragment = R"(
in vec3 vDir;
in vec2 vCloudOffset;
uniform sampler2D uClouds;  // baked tiling noise, 8 lattice cells across
layout(location = 0) out vec4 fragColor;
void main() {
    vec3 d = normalize(vDir);
    float h = d.y;
    vec3 sky = mix(kHorizon, kZenith, sqrt(clamp(h, 0.0, 1.0)));
    float band = exp(-abs(h) * 10.0);
    sky = mix(sky, mix(kHorizon, vec3(1.0), 0.3), kParams.z * band);
    float s = max(dot(d, kSunDir), 0.0);
    float disc = smoothstep(kParams.x - 0.0006, kParams.x + 0.0006, s);
    // The glow's powers by squaring: pow() is a logarithm and an exponential per pixel.
    float s2 = s * s;
    float s6 = s2 * s2 * s2;
    float s24 = s6 * s6 * s6 * s6;
    float glow = s24 * s24 * 0.4 + s6 * 0.12;
    sky += kSunColor * (disc + glow);
    if (kParams.y > 0.0 && h > 0.0) {
        vec2 uv = d.xz / (h + 0.15) * (2.5 * kParams.w) + vCloudOffset;
        float n = texture(uClouds, uv * (1.0 / 8.0)).r;
        float cover = smoothstep(1.0 - kParams.y, 1.0 - kParams.y + 0.35, n) * smoothstep(0.0, 0.25, h);
        float shade = mix(0.82, 1.0, clamp((n - 0.5) * 2.0, 0.0, 1.0));
        sky = mix(sky, kCloudColor * shade, cover * 0.9);
    }
    vec3 color = mix(sky, kGround, smoothstep(0.0, 0.3, -h));
    fragColor = vec4(color, 1.0);
}
)";

// Particles: camera-facing quads built on the CPU; uv runs -1..1 across each quad.
inline constexpr const char* kParticleVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
layout(location = 3) in float aShape;
uniform mat4 uViewProj;
uniform vec3 uCameraPos;
uniform vec3 uFog;
out vec4 vColor;
out vec2 vUv;
out float vShape;
out float vFog;
void main() {
    vColor = aColor;
    vUv = aUv;
    vShape = aShape;
    float d = length(aPosition - uCameraPos);
    vFog = mix(1.0, clamp((uFog.y - d) * uFog.z, 0.0, 1.0), uFog.x);
    gl_Position = uViewProj * vec4(aPosition, 1.0);
}
)";

inline constexpr const char* kParticleFragment = R"(
in vec4 vColor;
in vec2 vUv;
in float vShape;
in float vFog;
uniform vec3 uFogColor;
layout(location = 0) out vec4 fragColor;
void main() {
    float r = length(vUv);
    float edge = 1.0;
    if (vShape > 0.5) {
        float a = atan(vUv.y, vUv.x);
        edge = 0.45 + 0.55 * pow(abs(cos(2.5 * a - 0.7854)), 3.0);
    }
    float alpha = 1.0 - smoothstep(edge * 0.55, edge, r);
    if (alpha <= 0.003) discard;
    fragColor = vec4(mix(uFogColor, vColor.rgb, vFog), vColor.a * alpha);
}
)";

// The 2-D overlay.
inline constexpr const char* kQuadVertex = R"(
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform mat4 uProjection;
out vec2 vUv;
out vec4 vColor;
void main() {
    vUv = aUv;
    vColor = aColor;
    gl_Position = uProjection * vec4(aPosition, 0.0, 1.0);
}
)";

inline constexpr const char* kQuadFragment = R"(
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTexture;
layout(location = 0) out vec4 fragColor;
void main() { fragColor = vColor * texture(uTexture, vUv); }
)";

// A quad of one colour (no texture, or a texture whose pixels are all alike, folded into the vertex
// colour): a full-screen dim costs its blend alone, not a texture fetch per pixel as well.
inline constexpr const char* kPlainQuadFragment = R"(
in vec4 vColor;
layout(location = 0) out vec4 fragColor;
void main() { fragColor = vColor; }
)";

}  // namespace sk::gl::shaders
