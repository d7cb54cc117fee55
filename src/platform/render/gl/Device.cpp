/*
 * Owns the GL objects shared by all drawing: programs, the cloud and shadow textures, the
 * multisampled target and the quad index buffer. It also keeps meshes and textures uploaded.
 * Device::Get builds one device per engine and context, and most programs are linked when first
 * asked for. The Prepare functions compare the context generation and version stored with each
 * resource against the present ones and upload again when either differs. Deletion goes by the
 * same generation, because GL names mean nothing outside the context that made them.
 */
#include "platform/render/gl/Device.h"

#include <epoxy/gl.h>
#include <glm/gtc/type_ptr.hpp>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/render/CloudNoise.h"
#include "platform/render/FlatFaces.h"
#include "platform/render/Mesh.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/Texture.h"
#include "platform/render/gl/Context.h"
#include "platform/render/gl/GpuResources.h"
#include "platform/render/gl/Shaders.h"
#include "platform/render/gl/TerrainShaders.h"

namespace sk::gl {
namespace {

// GLSL wants the #version line before anything else, so this has to stay the first string handed
// to the compiler. OpenGL ES has no default float precision in fragment shaders, hence the
// precision lines there.
const char* Header() {
    return ContextIsEs() ? "#version 300 es\nprecision highp float;\nprecision highp int;\n"
                         : "#version 330 core\n";
}

// What every program may ask of the run: the quality it draws at.
const char* QualityDefine() {
    return RenderSettings::quality == RenderQuality::High ? "#define SK_QUALITY_HIGH 1\n"
                                                          : "#define SK_QUALITY_HIGH 0\n";
}

// Returns 0 after logging when the stage does not compile, and leaves no shader object behind in
// that case. On success the caller owns the shader and has to delete it.
GLuint Compile(GLenum stage, const char* body, const char* label, const char* defines, const char* prelude) {
    const GLuint shader = glCreateShader(stage);
    // GL joins the strings in this order as one source. The defines come before the prelude and
    // the body so that both can test them, and the prelude before the body so that its functions
    // are declared before use.
    const char* parts[] = {Header(), QualityDefine(), defines, prelude, body};
    glShaderSource(shader, 5, parts, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char info[2048] = {};
        glGetShaderInfoLog(shader, sizeof(info), nullptr, info);
        log::Error("{} {} shader does not compile: {}", label,
                   stage == GL_VERTEX_SHADER ? "vertex" : "fragment", info);
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

// `vsPrelude` and `fsPrelude` go between the defines and the bodies: shared functions.
GLuint Link(const char* vs, const char* fs, const char* label, const char* defines = "",
            const char* vsPrelude = "", const char* fsPrelude = "") {
    // Both stages are compiled before either result is looked at, so one run logs the errors of
    // both.
    const GLuint v = Compile(GL_VERTEX_SHADER, vs, label, defines, vsPrelude);
    const GLuint f = Compile(GL_FRAGMENT_SHADER, fs, label, defines, fsPrelude);
    if (!v || !f) {
        if (v) glDeleteShader(v);
        if (f) glDeleteShader(f);
        return 0;
    }
    const GLuint program = glCreateProgram();
    glAttachShader(program, v);
    glAttachShader(program, f);
    glLinkProgram(program);
    // A shader still attached outlives glDeleteShader, and with it the driver's copy of its compiled
    // code; the linked program needs neither.
    glDetachShader(program, v);
    glDetachShader(program, f);
    glDeleteShader(v);
    glDeleteShader(f);
    GLint ok = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (!ok) {
        char info[2048] = {};
        glGetProgramInfoLog(program, sizeof(info), nullptr, info);
        log::Error("{} program does not link: {}", label, info);
        glDeleteProgram(program);
        return 0;
    }
    return program;
}

// Metres; see Prepare(const Mesh&).
constexpr float kFlatFaceLongestEdge = 8.0f;

// The mesh programs' aPlacement, a matrix in four columns read once per copy. A plain mesh is drawn as one
// copy placed by the identity: the driver compiles its vertex code for each layout of vertex arrays, so one
// layout for every mesh saves a compilation per program.
constexpr GLuint kPlacementAttribute = 4;

// One vertex as it lies in the buffer: 12 bytes of position, 12 of normal, 8 of uv and 4 of colour
// make 36. The attribute offsets in Prepare come from this struct, so a reordered field moves with
// them, but a changed type needs its glVertexAttribPointer call changed too.
struct PackedVertex {
    float position[3];
    float normal[3];
    float uv[2];
    uint8_t color[4];
};
static_assert(sizeof(PackedVertex) == 36);

// The levels under the base picture, halved on the processor: glGenerateMipmap on a software rasterizer
// draws them, and compiling what draws them cost four shader compilations before the first frame.
void UploadMipmaps(const Image& base) {
    // Works on the texture currently bound and expects level 0 to be uploaded already. The chain
    // has to go down to 1x1, since GL treats a texture with missing levels as incomplete under a
    // mipmap filter. The loop ends only because HalfSize keeps shrinking the image; a 1x1 base
    // needs no further level.
    Image level = base;
    for (int i = 1; level.width > 1 || level.height > 1; ++i) {
        level = HalfSize(level);
        glTexImage2D(GL_TEXTURE_2D, i, GL_RGBA8, level.width, level.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     level.rgba.data());
    }
}

// Values outside 0 to 1 are clamped first, so they saturate instead of wrapping round in the byte.
// 0.5 becomes 127.5 and rounds to 128.
uint8_t ToByte(float v) {
    return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}

// Needs a linked program and leaves it in use. A uniform the linked form does not use gets
// location -1, which glUniform calls ignore, so the same lookup serves every form of the ground.
void LocateTerrain(TerrainProgram& p) {
    auto at = [&p](const char* name) { return glGetUniformLocation(p.id, name); };
    p.model = at("uModel");
    p.normalMatrix = at("uNormalMatrix");
    p.viewProj = at("uViewProj");
    p.cameraPos = at("uCameraPos");
    p.lightDir = at("uLightDir");
    p.fog = at("uFog");
    p.scales = at("uScales");
    p.texture = at("uTexture");
    p.shadowMatrix = at("uShadowMatrix");
    p.shadowMap = at("uShadowMap");
    // Sampler units are stored in the program, so setting them once here is enough: the ground
    // picture on unit 0, the shadow map on unit 1. glUniform1i writes to the program in use, so
    // glUseProgram has to come first.
    glUseProgram(p.id);
    glUniform1i(p.texture, 0);
    glUniform1i(p.shadowMap, 1);
}

// A float as a GLSL literal that reads back as the same float.
std::string Literal(float v) {
    // Infinity and NaN would print as words that are not GLSL literals and would break the whole
    // shader, so they become zero.
    if (!std::isfinite(v)) return "0.0";
    char text[32];
    // Nine significant digits are enough to tell any two floats apart.
    std::snprintf(text, sizeof(text), "%.9g", static_cast<double>(v));
    std::string out = text;
    // %.9g prints 2.0f as "2", which GLSL reads as an integer; adding ".0" keeps it a float. Text
    // with an exponent, such as "1e+10", is a float literal already.
    if (out.find_first_of(".e") == std::string::npos) out += ".0";
    return out;
}

// The slot holding the program of `form` built with `constants`, or the least recently used one rebuilt for
// them.
template <class Slot, size_t N, class Build>
auto& FindOrBuild(std::array<Slot, N>& slots, int form, const std::string& constants, uint64_t& clock,
                  Build build) {
    // A lastUse of 0 marks a slot that has not been filled. It cannot match a request, and it is
    // the smallest possible value, so empty slots are taken before a built program is thrown out.
    Slot* oldest = &slots[0];
    for (Slot& slot : slots) {
        if (slot.lastUse && slot.form == form && slot.constants == constants) {
            slot.lastUse = ++clock;
            return slot.program;
        }
        if (slot.lastUse < oldest->lastUse) oldest = &slot;
    }
    // The evicted program is deleted and its slot overwritten in place. A reference returned
    // earlier for that slot then describes the new program, so callers should not hold one across
    // further lookups.
    if (oldest->program.id) glDeleteProgram(oldest->program.id);
    oldest->form = form;
    oldest->constants = constants;
    oldest->program = {};
    // A build that fails leaves id 0, but the slot still records the form and constants. Asking
    // again finds it and returns the same id 0 without compiling or logging again, until the slot
    // is reused.
    build(oldest->program);
    oldest->lastUse = ++clock;
    return oldest->program;
}

// Links a program the first time it is asked for; one that does not build keeps id 0 and is not tried
// again (Link has logged why).
template <class Program, class Locate>
const Program& LinkOnFirstUse(Program& p, bool& tried, const char* vs, const char* fs, const char* label,
                              Locate locate) {
    if (!tried) {
        tried = true;
        p.id = Link(vs, fs, label);
        if (p.id) locate(p);
    }
    return p;
}

// The sampler's location, set to read texture unit 0 (leaves the program in use).
GLint SamplerOnUnitZero(GLuint program, const char* name) {
    // glUniform1i acts on the program in use, hence the glUseProgram between the lookup and the
    // write. The unit stays with the program, so drawing code need not set it again.
    const GLint location = glGetUniformLocation(program, name);
    glUseProgram(program);
    glUniform1i(location, 0);
    return location;
}

// Shared by all variants BuildMesh links. A variant without texture or shadow may lack some of
// these uniforms; their locations are then -1 and writes to them are ignored. The program is left
// in use, which BuildMesh undoes.
void LocateMesh(MeshProgram& p) {
    auto at = [&p](const char* name) { return glGetUniformLocation(p.id, name); };
    p.model = at("uModel");
    p.normalMatrix = at("uNormalMatrix");
    p.viewProj = at("uViewProj");
    p.cameraPos = at("uCameraPos");
    p.lightDir = at("uLightDir");
    p.lightColor = at("uLightColor");
    p.ambient = at("uAmbient");
    p.lit = at("uLit");
    p.color = at("uColor");
    p.texST = at("uTexST");
    p.fog = at("uFog");
    p.fogColor = at("uFogColor");
    p.texture = at("uTexture");
    p.shadowMatrix = at("uShadowMatrix");
    p.shadowMap = at("uShadowMap");
    glUseProgram(p.id);
    glUniform1i(p.texture, 0);
    glUniform1i(p.shadowMap, 1);
}

}  // namespace

// The engine's device, for the context it was made in; freed with the engine or when that context closes.
struct Device::Slot {
    std::unique_ptr<Device> device;
    // The context generation the device was built in. Free compares it with the current one before
    // deleting anything.
    int generation = 0;

    // Covers the engine going away while the context stays open: the GL objects are deleted along
    // with the slot that holds them.
    ~Slot() { Free(); }
    void Free() {
        if (!device) return;
        const Device& d = *device;
        // Names are deleted only in the context that made them. In a later context the same
        // numbers may belong to new objects, and deleting them would destroy those; the C++ object
        // is dropped either way.
        if (generation == ContextGeneration()) {
            for (const auto& faces : d.meshes)
                for (const auto& row : faces)
                    for (const MeshProgram& p : row)
                        if (p.id) glDeleteProgram(p.id);
            for (const auto& slot : d.grounds_)
                if (slot.program.id) glDeleteProgram(slot.program.id);
            for (const auto& slot : d.skies_)
                if (slot.program.id) glDeleteProgram(slot.program.id);
            for (GLuint p : {d.flat.id, d.particle.id, d.quad.id, d.plainQuad.id})
                if (p) glDeleteProgram(p);
            // The glDelete calls skip names that are 0, so a device whose Init stopped halfway, or
            // whose multisampled target was not needed, goes through the same path.
            const GLuint textures[] = {d.cloudTexture, d.shadowTexture};
            glDeleteTextures(2, textures);
            const GLuint framebuffers[] = {d.shadowFbo, d.sampledFbo};
            glDeleteFramebuffers(2, framebuffers);
            const GLuint renderbuffers[] = {d.sampledColor, d.sampledDepth};
            glDeleteRenderbuffers(2, renderbuffers);
            const GLuint vaos[] = {d.emptyVao, d.particleVao, d.quadVao};
            glDeleteVertexArrays(3, vaos);
            const GLuint buffers[] = {d.particleVbo, d.quadVbo, d.quadEbo, d.identityPlacement};
            glDeleteBuffers(4, buffers);
        }
        device.reset();
    }
};

// Returns null when there is no context, no engine, or the device could not be set up, so callers
// have to check before drawing. The first call in a context does the building, and it changes GL
// bindings as it goes.
Device* Device::Get() {
    if (!ContextAlive() || !Engine::Exists()) return nullptr;
    Slot& slot = Engine::Current().RunState<Slot>();
    // One left over from a context that went without telling us frees nothing: its GL names died with it.
    if (slot.device && slot.generation != ContextGeneration()) slot.Free();
    if (!slot.device) {
        slot.device = std::make_unique<Device>();
        slot.generation = ContextGeneration();
        // A failed device is kept and marked instead of thrown away. Later calls then return null
        // at once rather than compiling and logging the same errors each frame; a new context gets
        // a fresh attempt.
        if (!slot.device->Init()) slot.device->failed_ = true;
    }
    return slot.device->failed_ ? nullptr : slot.device.get();
}

// OnContextDestroying calls this before it sets the generation to 0. In the other order Free would
// see a mismatch and skip the deletions.
void Device::Destroy() {
    if (Engine::Exists()) Engine::Current().RunState<Slot>().Free();
}

bool Device::Init() {
    // The plainest mesh program is built first as a test: if even that one does not link, there is
    // no use in making the rest.
    if (!BuildMesh(false, false, false).id) return false;

    glGenVertexArrays(1, &emptyVao);
    const glm::mat4 identity(1.0f);
    // Prepare points the placement attributes of every mesh without placements at this one matrix,
    // so it has to exist before the first mesh is prepared and outlive them all.
    glGenBuffers(1, &identityPlacement);
    glBindBuffer(GL_ARRAY_BUFFER, identityPlacement);
    glBufferData(GL_ARRAY_BUFFER, sizeof(identity), glm::value_ptr(identity), GL_STATIC_DRAW);
    MakeCloudTexture();
    if (!MakeShadowMap()) return false;

    // Particles: position, corner uv, colour, sprite shape.
    glGenVertexArrays(1, &particleVao);
    glGenBuffers(1, &particleVbo);
    glBindVertexArray(particleVao);
    glBindBuffer(GL_ARRAY_BUFFER, particleVbo);
    // 12 bytes of position, 8 of corner uv, 4 of colour and 4 of shape make 28. The offsets below
    // are the running sums 0, 12, 20 and 24, and the code that fills the buffer has to write the
    // same layout.
    constexpr GLsizei particleStride = 28;
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, particleStride, reinterpret_cast<void*>(0));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, particleStride, reinterpret_cast<void*>(12));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, particleStride, reinterpret_cast<void*>(20));
    glEnableVertexAttribArray(3);
    glVertexAttribPointer(3, 1, GL_FLOAT, GL_FALSE, particleStride, reinterpret_cast<void*>(24));

    // 2-D quads: position, uv, colour; indices shared with particles (both are lists of quads).
    glGenVertexArrays(1, &quadVao);
    glGenBuffers(1, &quadVbo);
    glGenBuffers(1, &quadEbo);
    glBindVertexArray(quadVao);
    glBindBuffer(GL_ARRAY_BUFFER, quadVbo);
    // 8 bytes of position, 8 of uv and 4 of colour make 20, at offsets 0, 8 and 16.
    constexpr GLsizei quadStride = 20;
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, quadStride, reinterpret_cast<void*>(0));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, quadStride, reinterpret_cast<void*>(8));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, quadStride, reinterpret_cast<void*>(16));
    // The element buffer binding belongs to the vertex array bound at the time, so the shared
    // index buffer is attached once to each of the two. Unbinding the vertex array afterwards
    // keeps later element buffer bindings from changing either.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, quadEbo);
    glBindVertexArray(particleVao);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, quadEbo);
    glBindVertexArray(0);
    // Has to follow the binding of quadEbo to quadVao, because the indices are uploaded through
    // that vertex array.
    EnsureQuadIndices(1024);
    // GL keeps an error flag until it is read, so this one check covers the calls above and makes
    // the device fail as a whole.
    return glGetError() == GL_NO_ERROR;
}

// Each combination of the three switches has its own program, linked the first time it is asked
// for. The attempt is recorded before linking, so a variant that fails keeps id 0 and is not tried
// again; callers have to check the id.
const MeshProgram& Device::BuildMesh(bool flatFaces, bool textured, bool shadowed) {
    MeshProgram& p = meshes[flatFaces][textured][shadowed];
    if (meshesTried_[flatFaces][textured][shadowed]) return p;
    meshesTried_[flatFaces][textured][shadowed] = true;
    // Each define ends in a newline because a preprocessor directive takes up its whole line. The
    // face qualifier comes after the switches, so any test it makes of them sees them set.
    const std::string defines = std::string(flatFaces ? "#define FLAT_FACES 1\n" : "") +
                                (textured ? "#define TEXTURED 1\n" : "") +
                                (shadowed ? "#define RECEIVES_SHADOW 1\n" : "") + shaders::kFaceQualifier;
    p.id = Link(shaders::kMeshVertex, shaders::kMeshFragment, "mesh", defines.c_str(),
                shaders::kShadowVertexPart, shaders::kShadowFragmentPart);
    if (p.id) LocateMesh(p);
    glUseProgram(0);
    return p;
}

// Turns run values into GLSL constants, so a changed value means another program, not another
// uniform. The name "vec3 kTint" with the value (1, 0.5, 0, 0) gives "const vec3 kTint = vec3(1.0,
// 0.5, 0.0);". Missing values are logged and written as 0 so that the shader still compiles.
std::string Device::Constants(const char* const* names, size_t count, const std::vector<glm::vec4>& values) {
    if (values.size() != count) log::Error("{} constants for {} names: the rest are 0", values.size(), count);
    std::string out;
    for (size_t i = 0; i < count; ++i) {
        const std::string declaration = names[i];
        const std::string type = declaration.substr(0, declaration.find(' '));
        // The component count is the last character of the type, "vec3" giving 3. Only float and
        // vec2 to vec4 work here: the values are read from a vec4, and the literals are floats.
        const int components = type == "float" ? 1 : type.back() - '0';
        const glm::vec4 v = i < values.size() ? values[i] : glm::vec4(0.0f);
        out += "const " + declaration + " = " + type + "(";
        for (int c = 0; c < components; ++c) out += (c ? ", " : "") + Literal(v[c]);
        out += ");\n";
    }
    return out;
}

// Form 0 is the plain ground, 1 the ground that receives shadows and 2 the far ground; other
// numbers are clamped to the nearest of these. The constants are part of the cache key, so a
// ground with new constants may push out the least recently used program.
TerrainProgram& Device::Ground(int form, const std::string& constants) {
    static constexpr const char* kDefines[3] = {"", "#define RECEIVES_SHADOW 1\n", "#define FAR_GROUND 1\n"};
    form = std::clamp(form, 0, 2);
    return FindOrBuild(grounds_, form, constants, bakeClock_, [&](TerrainProgram& p) {
        // The constants go ahead of the shadow functions and the fragment body, as GLSL needs a
        // name declared before its use. Only the fragment stage receives them.
        const std::string prelude = constants + shaders::kShadowFragmentPart;
        p.id = Link(shaders::kTerrainVertex, shaders::kTerrainFragment, "ground", kDefines[form],
                    shaders::kShadowVertexPart, prelude.c_str());
        if (p.id) LocateTerrain(p);
    });
}

// The sky has a single form, so the constants alone tell its programs apart. It shares the use
// counter with the grounds, but a search looks through its own slots only, so a sky cannot push
// out a ground.
SkyProgram& Device::Sky(const std::string& constants) {
    return FindOrBuild(skies_, 0, constants, bakeClock_, [&](SkyProgram& p) {
        p.id = Link(shaders::kSkyVertex, shaders::kSkyFragment, "sky", "", "", constants.c_str());
        if (!p.id) return;
        p.invViewProj = glGetUniformLocation(p.id, "uInvViewProj");
        p.viewTurn = glGetUniformLocation(p.id, "uViewTurn");
        p.cap = glGetUniformLocation(p.id, "uCap");
        p.cloudOffset = glGetUniformLocation(p.id, "uCloudOffset");
        p.clouds = SamplerOnUnitZero(p.id, "uClouds");
    });
}

const FlatProgram& Device::Flat() {
    return LinkOnFirstUse(flat, flatTried_, shaders::kFlatVertex, shaders::kFlatFragment, "flat",
                          [](FlatProgram& p) {
                              p.model = glGetUniformLocation(p.id, "uModel");
                              p.viewProj = glGetUniformLocation(p.id, "uViewProj");
                              p.color = glGetUniformLocation(p.id, "uColor");
                          });
}

const ParticleProgram& Device::Particle() {
    return LinkOnFirstUse(particle, particleTried_, shaders::kParticleVertex, shaders::kParticleFragment,
                          "particle", [](ParticleProgram& p) {
                              p.viewProj = glGetUniformLocation(p.id, "uViewProj");
                              p.cameraPos = glGetUniformLocation(p.id, "uCameraPos");
                              p.fog = glGetUniformLocation(p.id, "uFog");
                              p.fogColor = glGetUniformLocation(p.id, "uFogColor");
                          });
}

const QuadProgram& Device::Quad() {
    return LinkOnFirstUse(quad, quadTried_, shaders::kQuadVertex, shaders::kQuadFragment, "2-D",
                          [](QuadProgram& p) {
                              p.projection = glGetUniformLocation(p.id, "uProjection");
                              p.texture = SamplerOnUnitZero(p.id, "uTexture");
                          });
}

// The same vertex shader as Quad with a fragment shader for which no sampler is set up, so only
// the projection is looked up.
const QuadProgram& Device::PlainQuad() {
    return LinkOnFirstUse(plainQuad, plainQuadTried_, shaders::kQuadVertex, shaders::kPlainQuadFragment,
                          "plain 2-D",
                          [](QuadProgram& p) { p.projection = glGetUniformLocation(p.id, "uProjection"); });
}

void Device::MakeCloudTexture() {
    constexpr int kSize = 256;
    const std::vector<uint8_t> noise = render::TileableCloudNoise(kSize, 8);
    glGenTextures(1, &cloudTexture);
    glBindTexture(GL_TEXTURE_2D, cloudTexture);
    // The noise is one byte per texel with no padding between rows. GL otherwise expects rows to
    // start at multiples of four bytes, which a size not divisible by 4 would break.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, kSize, kSize, 0, GL_RED, GL_UNSIGNED_BYTE, noise.data());
    // The default minifying filter reads mipmaps. This texture has a single level and would be
    // incomplete under it, so the filter has to be set.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    // Repeating fits the tileable noise: the clouds can scroll past the edge without a seam.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
    glBindTexture(GL_TEXTURE_2D, 0);
}

// Makes a depth texture and a framebuffer that draws into it. Returning false makes Init fail, and
// with it the whole device. The default framebuffer is bound again on both outcomes.
bool Device::MakeShadowMap() {
    glGenTextures(1, &shadowTexture);
    glBindTexture(GL_TEXTURE_2D, shadowTexture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, kShadowSize, kShadowSize, 0, GL_DEPTH_COMPONENT,
                 GL_UNSIGNED_INT, nullptr);
    // One comparison per pixel: a software rasterizer pays four for a filtered one, and at 512 texels over
    // a plane's span the edge is fine enough without.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // With comparison on, a shadow sampler returns the result of the test instead of the depth: 1
    // where the reference is no farther than the stored depth, so lit, and 0 behind it.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
    glGenFramebuffers(1, &shadowFbo);
    glBindFramebuffer(GL_FRAMEBUFFER, shadowFbo);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, shadowTexture, 0);
    const GLenum none = GL_NONE;
    // There is no colour attachment. Desktop GL 3.3 calls a framebuffer incomplete when its draw
    // or read buffer names a missing attachment, so both are set to none before the check.
    glDrawBuffers(1, &none);
    glReadBuffer(GL_NONE);
    const bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glBindTexture(GL_TEXTURE_2D, 0);
    if (!complete) log::Error("the shadow map's framebuffer is incomplete");
    return complete;
}

// Binds the multisampled target, making it on first use and again when the size changes. False
// means the caller has to draw straight to the window and skip ResolveSampledTarget. An empty size
// returns false without counting as a failure, so the next usable size is still tried.
bool Device::BindSampledTarget(int width, int height) {
    if (sampledFailed_ || width <= 0 || height <= 0) return false;
    // The resolve copies without scaling, so the target has to match the window exactly. Zeroing
    // the names sends the code on to the creation branch below.
    if (sampledFbo && (width != sampledWidth || height != sampledHeight)) {
        const GLuint renderbuffers[] = {sampledColor, sampledDepth};
        glDeleteRenderbuffers(2, renderbuffers);
        glDeleteFramebuffers(1, &sampledFbo);
        sampledFbo = sampledColor = sampledDepth = 0;
    }
    if (!sampledFbo) {
        glGenFramebuffers(1, &sampledFbo);
        glGenRenderbuffers(1, &sampledColor);
        glGenRenderbuffers(1, &sampledDepth);
        // OpenGL ES resolves only into a window of the very same format.
        GLint alphaBits = 8;
        // The alpha size asked for is that of the window, so the default framebuffer has to be
        // bound for the query. ES and desktop GL name its colour buffer differently. A failed
        // query leaves alphaBits at 8, which picks RGBA8.
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glGetFramebufferAttachmentParameteriv(GL_FRAMEBUFFER, ContextIsEs() ? GL_BACK : GL_BACK_LEFT,
                                              GL_FRAMEBUFFER_ATTACHMENT_ALPHA_SIZE, &alphaBits);
        glBindRenderbuffer(GL_RENDERBUFFER, sampledColor);
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, kSamples, alphaBits > 0 ? GL_RGBA8 : GL_RGB8, width,
                                         height);
        glBindRenderbuffer(GL_RENDERBUFFER, sampledDepth);
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, kSamples, GL_DEPTH_COMPONENT24, width, height);
        glBindRenderbuffer(GL_RENDERBUFFER, 0);
        glBindFramebuffer(GL_FRAMEBUFFER, sampledFbo);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, sampledColor);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, sampledDepth);
        sampledWidth = width;
        sampledHeight = height;
        if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
            log::Warn("no {}x multisampled target: drawing without anti-aliasing", kSamples);
            // Sticks for the life of the device, so an unsupported target costs one warning and
            // not one per frame. The incomplete objects stay in their fields and are deleted with
            // the device.
            sampledFailed_ = true;
            glBindFramebuffer(GL_FRAMEBUFFER, 0);
            return false;
        }
    }
    glBindFramebuffer(GL_FRAMEBUFFER, sampledFbo);
    return true;
}

// Call only after BindSampledTarget returned true. Copies colour alone, so the window's depth
// buffer does not receive the scene's depth, and leaves the window bound for drawing.
void Device::ResolveSampledTarget() {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, sampledFbo);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    // The scissor rectangle also clips blits; left on, it would copy only part of the picture. It
    // stays off afterwards, so code that wants it has to enable it again.
    glDisable(GL_SCISSOR_TEST);
    glBlitFramebuffer(0, 0, sampledWidth, sampledHeight, 0, 0, sampledWidth, sampledHeight,
                      GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

void Device::EnsureQuadIndices(int quads) {
    if (quads <= quadCapacity) return;
    // 16-bit indices reach 16384 quads; more are drawn in several calls.
    quads = std::min(std::max(quads, quadCapacity * 2), 16384);
    std::vector<uint16_t> indices(static_cast<size_t>(quads) * 6);
    for (int q = 0; q < quads; ++q) {
        // Each quad has four vertices and two triangles sharing its first and third corners: quad
        // 1 gives 4, 5, 6 and 4, 6, 7. The last possible quad, 16383, starts at 65532 and ends at
        // 65535, the highest 16-bit index.
        const auto base = static_cast<uint16_t>(q * 4);
        const uint16_t quad[6] = {base, static_cast<uint16_t>(base + 1), static_cast<uint16_t>(base + 2),
                                  base, static_cast<uint16_t>(base + 2), static_cast<uint16_t>(base + 3)};
        std::memcpy(&indices[static_cast<size_t>(q) * 6], quad, sizeof(quad));
    }
    // Through a vertex array that already holds the buffer: core profiles have no default one.
    glBindVertexArray(quadVao);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(uint16_t)),
                 indices.data(), GL_STATIC_DRAW);
    glBindVertexArray(0);
    quadCapacity = quads;
}

// Returns the mesh's GPU copy, uploading it when the context or the mesh's version has changed, or
// null when there is nothing to draw. Uploading leaves no vertex array bound.
const GpuMesh* Device::Prepare(const Mesh& m) {
    GpuMesh& gpu = m.Gpu();
    const MeshData& data = m.Data();
    if (gpu.generation == ContextGeneration() && gpu.version == m.Version())
        return gpu.indexCount > 0 ? &gpu : nullptr;
    Release(gpu);
    // Stamped before the data is checked. A mesh that fails a check below keeps an index count of
    // 0, so later calls return null from the test above and the error is logged once per version.
    gpu.generation = ContextGeneration();
    gpu.version = m.Version();
    size_t n = data.positions.size();
    if (n == 0 && m.TriangleCount() > 0) {
        log::Error(
            "mesh '{}' is not drawn: no vertices for its {} triangles (its data went to the GPU of an "
            "earlier context)",
            m.name, m.TriangleCount());
        return nullptr;
    }
    if (n == 0 || data.indices.size() < 3) return nullptr;
    // An index past the vertices would make the GPU read outside the buffer, so the whole mesh is
    // refused.
    const uint32_t highest = *std::max_element(data.indices.begin(), data.indices.end());
    if (highest >= n) {
        log::Error("mesh '{}' is not drawn: index {} past its {} vertices", m.name, highest, n);
        return nullptr;
    }

    // Faceted props (trees, rocks, houses, boats) have three vertices of their own per triangle; laid out
    // for flat interpolation they need about one. Only small faces: what still varies across a face (the
    // fog, worked out per vertex) would show as steps on a large one.
    std::optional<MeshData> flatLayout = FlatFaceLayout(data, kFlatFaceLongestEdge);
    // The flat layout is kept only when it saves at least a quarter of the vertices: for 1000
    // vertices, 750 is accepted and 751 is not. Everything below reads source, so that both
    // layouts share one upload path.
    if (flatLayout && flatLayout->VertexCount() * 4 > n * 3) flatLayout.reset();
    const MeshData& source = flatLayout ? *flatLayout : data;
    gpu.flatFaces = flatLayout.has_value();
    n = source.positions.size();

    std::vector<PackedVertex> vertices(n);
    for (size_t i = 0; i < n; ++i) {
        PackedVertex& v = vertices[i];
        const glm::vec3& p = source.positions[i];
        // Arrays shorter than the positions are filled in: normals point up, uvs are 0 and colours
        // are white, which leaves a tint unchanged.
        const glm::vec3 normal = i < source.normals.size() ? source.normals[i] : glm::vec3(0, 1, 0);
        const glm::vec2 uv = i < source.uvs.size() ? source.uvs[i] : glm::vec2(0.0f);
        const glm::vec4 c = i < source.colors.size() ? source.colors[i] : glm::vec4(1.0f);
        v = {{p.x, p.y, p.z},
             {normal.x, normal.y, normal.z},
             {uv.x, uv.y},
             {ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a)}};
    }
    const std::vector<uint32_t>& indices = source.indices;
    // Drops a trailing incomplete triangle: 8 indices become 6.
    const size_t indexCount = indices.size() / 3 * 3;
    // Up to 65535 vertices the highest index is 65534, which fits in 16 bits and halves the index
    // buffer. Draw picks its index type from this flag.
    gpu.shortIndices = n <= 65535;

    glGenVertexArrays(1, &gpu.vao);
    glGenBuffers(1, &gpu.vbo);
    glGenBuffers(1, &gpu.ebo);
    // The vertex array is bound before the element buffer because it records that binding; Draw
    // then needs to bind nothing else.
    glBindVertexArray(gpu.vao);
    glBindBuffer(GL_ARRAY_BUFFER, gpu.vbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(n * sizeof(PackedVertex)), vertices.data(),
                 GL_STATIC_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gpu.ebo);
    if (gpu.shortIndices) {
        std::vector<uint16_t> shorts(indexCount);
        for (size_t i = 0; i < indexCount; ++i) shorts[i] = static_cast<uint16_t>(indices[i]);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indexCount * 2), shorts.data(),
                     GL_STATIC_DRAW);
    } else {
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indexCount * 4), indices.data(),
                     GL_STATIC_DRAW);
    }
    constexpr GLsizei stride = sizeof(PackedVertex);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(offsetof(PackedVertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(offsetof(PackedVertex, normal)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(offsetof(PackedVertex, uv)));
    glEnableVertexAttribArray(3);
    glVertexAttribPointer(3, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                          reinterpret_cast<void*>(offsetof(PackedVertex, color)));
    const std::vector<glm::mat4>& placements = m.Placements();
    if (!placements.empty()) {
        glGenBuffers(1, &gpu.placementVbo);
        glBindBuffer(GL_ARRAY_BUFFER, gpu.placementVbo);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(placements.size() * sizeof(glm::mat4)),
                     placements.data(), GL_STATIC_DRAW);
    } else {
        // glVertexAttribPointer records whichever array buffer is bound when it is called, so this
        // choice decides where the four columns below are read from.
        glBindBuffer(GL_ARRAY_BUFFER, identityPlacement);
    }
    // A mat4 attribute takes four consecutive locations, here 4 to 7, each a 16-byte column. The
    // divisor of 1 moves on by one matrix per copy instead of per vertex.
    for (GLuint column = 0; column < 4; ++column) {
        glEnableVertexAttribArray(kPlacementAttribute + column);
        glVertexAttribPointer(kPlacementAttribute + column, 4, GL_FLOAT, GL_FALSE, sizeof(glm::mat4),
                              reinterpret_cast<void*>(column * sizeof(glm::vec4)));
        glVertexAttribDivisor(kPlacementAttribute + column, 1);
    }
    gpu.copies = std::max(1, static_cast<int>(placements.size()));
    glBindVertexArray(0);
    gpu.indexCount = static_cast<int>(indexCount);
    // Comes after the last read of the mesh's data. A later context then finds no vertices to
    // upload, which is the case reported near the top.
    m.DropData();
    return &gpu;
}

// The caller chooses the program and the number of indices, counted from the start of the buffer.
// The vertex array stays bound afterwards.
void Device::Draw(const GpuMesh& mesh, int indices) {
    glBindVertexArray(mesh.vao);
    glDrawElementsInstanced(GL_TRIANGLES, indices, mesh.shortIndices ? GL_UNSIGNED_SHORT : GL_UNSIGNED_INT,
                            nullptr, mesh.copies);
}

// Returns the texture's GL name, uploading whatever has changed, and leaves it bound on the active
// unit. A null texture stands for plain white, so the shaders need no separate case for it.
unsigned Device::Prepare(const Texture* texture) {
    const Texture& t = texture ? *texture : *Texture::White();
    GpuTexture& gpu = t.Gpu();
    const bool fresh = gpu.generation != ContextGeneration() || !gpu.id;
    if (fresh) {
        Release(gpu);
        gpu.generation = ContextGeneration();
        glGenTextures(1, &gpu.id);
        gpu.version = 0;
    }
    glBindTexture(GL_TEXTURE_2D, gpu.id);
    // At the default quality a mipmapped texture is read from its nearest level only: on a software
    // rasterizer blending two levels doubles the cost of the fetch, the dearest thing the ground's pixels do.
    const bool blendLevels = RenderSettings::quality == RenderQuality::High;
    // Packs the filter and the quality into one number, so a change of either shows up as a
    // difference: filter value 2 gives 4 without blending and 5 with it.
    const int filter = static_cast<int>(t.filter) * 2 + (blendLevels ? 1 : 0);
    const bool stale = gpu.version != t.Version();
    if (stale) {
        const Image& image = t.Pixels();
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        // An image without pixels is uploaded as one white texel, so it draws as if untextured.
        if (image.Empty()) {
            const uint8_t white[4] = {255, 255, 255, 255};
            glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
        } else {
            glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, image.width, image.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                         image.rgba.data());
        }
        if (t.filter == FilterMode::Trilinear) UploadMipmaps(image);
        gpu.version = t.Version();
    }
    if (stale || gpu.filter != filter) {
        // The pixels are unchanged, but the texture may have been uploaded under a filter without
        // mipmaps, so the lower levels are made now. Without them the mipmap filter set below
        // would leave it incomplete.
        if (t.filter == FilterMode::Trilinear && !stale && gpu.filter != filter) UploadMipmaps(t.Pixels());
        const GLint mag = t.filter == FilterMode::Point ? GL_NEAREST : GL_LINEAR;
        const GLint min = t.filter == FilterMode::Point      ? GL_NEAREST
                          : t.filter == FilterMode::Bilinear ? GL_LINEAR
                          : blendLevels                      ? GL_LINEAR_MIPMAP_LINEAR
                                                             : GL_LINEAR_MIPMAP_NEAREST;
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, mag);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, min);
        gpu.filter = filter;
    }
    const int wrap = static_cast<int>(t.wrap);
    if (stale || gpu.wrap != wrap) {
        const GLint mode = t.wrap == WrapMode::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, mode);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, mode);
        gpu.wrap = wrap;
    }
    return gpu.id;
}

// Deletes the buffers only in the context that made them, then resets the struct in either case,
// so no stale name remains. A mesh without placements keeps placementVbo at 0, which GL ignores;
// the identity matrix it draws with belongs to the device and is not touched.
void Release(GpuMesh& mesh) {
    if (mesh.generation != 0 && mesh.generation == ContextGeneration()) {
        if (mesh.vao) glDeleteVertexArrays(1, &mesh.vao);
        const GLuint buffers[] = {mesh.vbo, mesh.ebo, mesh.placementVbo};
        glDeleteBuffers(3, buffers);
    }
    mesh = GpuMesh{};
}

// Follows the same rule as the mesh version: names from an earlier context are forgotten, not
// deleted, since the current context may have given the same number to another texture.
void Release(GpuTexture& texture) {
    if (texture.generation != 0 && texture.generation == ContextGeneration() && texture.id)
        glDeleteTextures(1, &texture.id);
    texture = GpuTexture{};
}

}  // namespace sk::gl
