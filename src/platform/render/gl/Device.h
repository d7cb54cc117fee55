// The GL objects of the current engine in the current context: compiled programs with their uniform
// locations, the shared buffers of the dynamic passes, and uploads of meshes and textures. Made on first use
// after a window opens its context, freed with the engine or when the context closes, whichever is first.
// Internal to platform/render; no GL headers here.
#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include <glm/vec4.hpp>

namespace sk {
class Mesh;
class Texture;
}  // namespace sk

namespace sk::gl {

struct GpuMesh;

struct MeshProgram {
    unsigned id = 0;
    int model = -1, normalMatrix = -1, viewProj = -1, cameraPos = -1, lightDir = -1, lightColor = -1,
        ambient = -1, lit = -1, color = -1, texST = -1, fog = -1, fogColor = -1, texture = -1,
        shadowMatrix = -1, shadowMap = -1;
};
struct TerrainProgram {
    unsigned id = 0;
    int model = -1, normalMatrix = -1, viewProj = -1, cameraPos = -1, lightDir = -1, fog = -1, scales = -1,
        texture = -1, shadowMatrix = -1, shadowMap = -1;
    uint64_t framedPass = 0;  // the renderer's pass whose camera and light it holds
};
struct FlatProgram {
    unsigned id = 0;
    int model = -1, viewProj = -1, color = -1;
};
struct SkyProgram {
    unsigned id = 0;
    int invViewProj = -1, viewTurn = -1, cap = -1, cloudOffset = -1, clouds = -1;
};
struct ParticleProgram {
    unsigned id = 0;
    int viewProj = -1, cameraPos = -1, fog = -1, fogColor = -1;
};
struct QuadProgram {
    unsigned id = 0;
    int projection = -1, texture = -1;
};

class Device {
public:
    // The current engine's device, made on first use; null without an engine, without a context or if a
    // program failed to build (logged once).
    static Device* Get();
    // Frees every GL object of the current engine's device (the context must still be current).
    static void Destroy();

    // Mesh programs by [flat faces][textured][receives the shadow]: meshes uploaded in the flat-face layout
    // or not, materials with a main texture or not, drawn where the plane's shadow may fall or not. Only the
    // smooth untextured one without the shadow is built up front, the others by BuildMesh (id 0 until then).
    MeshProgram meshes[2][2][2];
    // The ground's forms: kNearGround, kShadowedGround (as the meshes) and kFarGround (no pattern fetch).
    static constexpr int kNearGround = 0, kShadowedGround = 1, kFarGround = 2;
    unsigned emptyVao = 0;           // for the programs that make their own vertices
    unsigned identityPlacement = 0;  // the one copy of a mesh that is not instanced
    unsigned cloudTexture = 0;
    unsigned shadowFbo = 0, shadowTexture = 0;
    static constexpr int kShadowSize = 512;  // texels across the casters' bounds
    // The multisampled target the cameras draw into at high quality, resolved into the window after them.
    unsigned sampledFbo = 0, sampledColor = 0, sampledDepth = 0;
    int sampledWidth = 0, sampledHeight = 0;
    static constexpr int kSamples = 4;
    unsigned particleVao = 0, particleVbo = 0;
    unsigned quadVao = 0, quadVbo = 0, quadEbo = 0;
    int quadCapacity = 0;  // quads the index buffer covers

    // The driver compiles code for every program it links, which costs start-up time and memory, and many
    // runs never draw a textured mesh, a mesh the shadow falls on, a particle, a 2-D quad or the bare path's
    // flat colour: those programs are built when first asked for. One that does not build keeps id 0
    // (logged once). BuildMesh returns the mesh program of that form.
    const MeshProgram& BuildMesh(bool flatFaces, bool textured, bool shadowed);
    // The ground and the sky are built with what their fragments read (colours, bands, light, fog) compiled
    // in as constants: on a software rasterizer every uniform a fragment shader reads costs more than the
    // arithmetic done with it. `constants` comes from Constants() with kGroundConstants or kSkyConstants;
    // each set is built on first use and the last few sets are kept, so a scene switch back and forth
    // builds nothing twice. Id 0 where one does not build (logged).
    TerrainProgram& Ground(int form, const std::string& constants);
    SkyProgram& Sky(const std::string& constants);
    // GLSL const declarations of `names` ("vec3 kName"; float, vec3 or vec4), in order, with `values`
    // (a vec3 takes xyz, a float x; what is not a finite number becomes 0).
    template <size_t N>
    static std::string Constants(const char* const (&names)[N], const std::vector<glm::vec4>& values) {
        return Constants(names, N, values);
    }
    const FlatProgram& Flat();  // the bare path's one colour
    const ParticleProgram& Particle();
    const QuadProgram& Quad();
    const QuadProgram& PlainQuad();  // the same vertices, the vertex colour alone

    // Uploads when missing or stale. Null for a mesh without triangles.
    const GpuMesh* Prepare(const Mesh& mesh);
    // Draws the first `indices` of an uploaded mesh, every copy of an instanced one.
    static void Draw(const GpuMesh& mesh, int indices);
    // The texture's GL name with its sampler state applied; null textures give white.
    unsigned Prepare(const Texture* texture);
    // Binds the multisampled target, (re)made at `width` x `height`; false (the window stays bound) where the
    // driver cannot make one.
    bool BindSampledTarget(int width, int height);
    // Averages its samples into the window's framebuffer and binds that.
    void ResolveSampledTarget();
    // Grows the shared quad index buffer to cover `quads`.
    void EnsureQuadIndices(int quads);

private:
    template <class Program>
    struct Baked {
        int form = 0;           // the ground's kNearGround…; 0 for the sky
        std::string constants;  // from Constants()
        Program program;
        uint64_t lastUse = 0;  // 0: empty
    };
    static std::string Constants(const char* const* names, size_t count,
                                 const std::vector<glm::vec4>& values);
    std::array<Baked<TerrainProgram>, 6> grounds_;  // a scene's three forms and the last scene's
    std::array<Baked<SkyProgram>, 2> skies_;
    uint64_t bakeClock_ = 0;
    FlatProgram flat;
    ParticleProgram particle;
    QuadProgram quad, plainQuad;
    struct Slot;
    bool Init();
    void MakeCloudTexture();
    bool MakeShadowMap();
    bool failed_ = false;
    bool sampledFailed_ = false;  // logged once
    bool meshesTried_[2][2][2] = {};
    bool flatTried_ = false, particleTried_ = false, quadTried_ = false, plainQuadTried_ = false;
};

}  // namespace sk::gl
