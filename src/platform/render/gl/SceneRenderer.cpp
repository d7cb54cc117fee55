#include "platform/render/gl/SceneRenderer.h"

#include <epoxy/gl.h>
#include <glm/gtc/type_ptr.hpp>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <utility>

#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleEffect.h"
#include "platform/render/Sky.h"
#include "platform/render/gl/Device.h"
#include "platform/render/gl/GpuResources.h"
#include "platform/render/gl/Shaders.h"
#include "platform/render/gl/TerrainShaders.h"

namespace sk::gl {
namespace {

struct ParticleVertex {
    float position[3];
    float uv[2];
    uint8_t color[4];
    float shape;
};
static_assert(sizeof(ParticleVertex) == 28);

uint8_t ToByte(float v) {
    return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}

// Ground wholly this many pattern-fading distances away looks the same without its pattern fetch: out there
// the fetch reads a level a few texels across, and screenshots of level 1 with the threshold here and at 2.5
// are 64-70 dB apart (at 1.4, 50 dB: shore lines far off start to move).
constexpr float kFarGroundFades = 1.8f;

// The sky's fan over a sheet that covers what is below it: its corners round the lowest elevation, and how
// low that may be for the fan to be drawn (radians; 60 degrees under the horizon).
constexpr int kFanSegments = 16;
constexpr float kFanLowest = 1.05f;

// The world height of the top of a renderer's bounds (ground tiles are not rotated).
float TopOf(const render::RendererState& s) {
    const Bounds& b = s.mesh->GetBounds();
    return (s.model * glm::vec4(b.center + glm::vec3(0.0f, b.extents.y, 0.0f), 1.0f)).y;
}

// The lowest and highest world height of a renderer's bounds, however it is turned.
std::pair<float, float> HeightRange(const render::RendererState& s) {
    const Bounds world = s.mesh->GetBounds().Transformed(s.model);
    return {world.Min().y, world.Max().y};
}

// A mesh the plane's shadow may fall on; a caster never shades itself.
bool TakesShadow(const render::RendererState& s) {
    return !s.renderer->castsShadow && s.renderer->receivesShadow;
}

PixelBox PixelsOf(const Rect& r) {
    PixelBox b;
    b.x = static_cast<int>(std::lround(r.x));
    b.y = static_cast<int>(std::lround(r.y));
    b.width = static_cast<int>(std::lround(r.x + r.width)) - b.x;
    b.height = static_cast<int>(std::lround(r.y + r.height)) - b.y;
    return b;
}

void Scissor(const PixelBox& b) {
    glScissor(b.x, b.y, b.width, b.height);
}

void SetCameraRect(const Rect& r) {
    const PixelBox b = PixelsOf(r);
    glViewport(b.x, b.y, b.width, b.height);
    Scissor(b);
}

void SetTerrainFrame(const TerrainProgram& p, const render::CameraPass& pass, const FrameLighting& lighting) {
    glUniformMatrix4fv(p.viewProj, 1, GL_FALSE, glm::value_ptr(pass.viewProj));
    glUniform3fv(p.cameraPos, 1, glm::value_ptr(pass.position));
    glUniform3fv(p.lightDir, 1, glm::value_ptr(lighting.lightDir));
    glUniform3fv(p.fog, 1, glm::value_ptr(lighting.fog));
    if (p.shadowMatrix >= 0)
        glUniformMatrix4fv(p.shadowMatrix, 1, GL_FALSE, glm::value_ptr(lighting.shadow.worldToMap));
}

void SetTerrainMaterial(Device& device, const TerrainProgram& p, const Material& m) {
    glUniform4fv(p.scales, 1, glm::value_ptr(m.GetVector("_Scales")));
    device.Prepare(m.mainTexture.get());  // binds it to unit 0
}

// What the ground's pixels read, in the order of kGroundConstants.
std::string GroundConstants(const Material& m, const FrameLighting& lighting) {
    const glm::vec4 levels = m.GetVector("_Levels"), scales = m.GetVector("_Scales");
    const float w = levels.w;
    // smoothstep(from, to, x) is the curve of x * scale + offset.
    glm::vec4 scale, offset;
    auto band = [&scale, &offset](int i, float from, float to) {
        scale[i] = 1.0f / (to - from);
        offset[i] = -from * scale[i];
    };
    band(0, levels.x - w, levels.x + w);                // shore
    band(1, levels.y - 3.0f * w, levels.y + 3.0f * w);  // high ground
    band(2, levels.z - 0.05f, levels.z + 0.05f);        // rock, by slope
    scale.w = 1.0f / std::max(levels.y, 1.0f);          // low to high colour
    offset.w = 0.0f;
    auto colour = [&m](const char* name) { return m.GetVector(name, glm::vec4(1.0f)); };
    return Device::Constants(
        shaders::kGroundConstants,
        {colour("_ShoreColor"), colour("_LowColor"), colour("_HighColor"), colour("_RockColor"),
         colour("_PeakColor"), scale, offset, glm::vec4(2.0f * w, w, 6.0f * w, scales.w),
         m.GetVector("_PatternMean", glm::vec4(0.5f)), glm::vec4(scales.y),
         glm::vec4(lighting.fogColor, 1.0f), glm::vec4(lighting.lightColor, 1.0f),
         glm::vec4(lighting.ambient, 1.0f)});
}

}  // namespace

size_t SceneRenderer::Draw(Device& device, const render::CameraPass& pass, const FrameLighting& lighting,
                           bool flat) {
    if (pass.pixelRect.width < 1.0f || pass.pixelRect.height < 1.0f) return 0;
    glEnable(GL_SCISSOR_TEST);
    SetCameraRect(pass.pixelRect);
    glDepthMask(GL_TRUE);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    switch (pass.clear) {
        case CameraClearFlags::Skybox: {
            // Behind the sky (or instead of it, when there is none).
            const glm::vec4 c =
                pass.sky ? pass.sky->GetVector("_HorizonColor", pass.background) : pass.background;
            glClearColor(c.r, c.g, c.b, 1.0f);
            glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
            break;
        }
        case CameraClearFlags::SolidColor:
            glClearColor(pass.background.r, pass.background.g, pass.background.b, pass.background.a);
            glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
            break;
        case CameraClearFlags::Depth:
            glClear(GL_DEPTH_BUFFER_BIT);
            break;
        case CameraClearFlags::Nothing:
            break;
    }

    size_t calls = 0;
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    glDisable(GL_BLEND);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    // Our meshes wind counter-clockwise seen from outside in a y-up, z-forward world, which is clockwise
    // once projected.
    glFrontFace(GL_CW);
    calls += DrawMeshes(device, pass.opaque, pass.opaqueHandOffs, true, pass, lighting, flat);
    if (!flat && pass.sky) calls += DrawSky(device, pass, lighting);
    if (!pass.transparent.empty()) {
        glEnable(GL_BLEND);
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        glDepthMask(GL_FALSE);
        calls += DrawMeshes(device, pass.transparent, {}, false, pass, lighting, flat);
    }
    if (!flat && !pass.particles.empty()) calls += DrawParticles(device, pass, lighting);

    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glDisable(GL_SCISSOR_TEST);
    glBindVertexArray(0);
    return calls;
}

size_t SceneRenderer::DrawMeshes(Device& device, const std::vector<render::DrawItem>& items,
                                 const std::vector<size_t>& handOffs, bool writesDepth,
                                 const render::CameraPass& pass, const FrameLighting& lighting, bool flat) {
    if (items.empty()) return 0;
    const FlatProgram* flatProgram = flat ? &device.Flat() : nullptr;
    if (flat) {
        if (!flatProgram->id) return 0;
        glUseProgram(flatProgram->id);
        glUniformMatrix4fv(flatProgram->viewProj, 1, GL_FALSE, glm::value_ptr(pass.viewProj));
    } else {
        // The programs this pass's meshes need, so that each has its frame's values before the first draw.
        for (const render::DrawItem& item : items) {
            if (item.state->material->shader == ShaderKind::Terrain) continue;
            const GpuMesh* gpu = device.Prepare(*item.state->mesh);
            if (!gpu) continue;
            const bool textured = item.state->material->mainTexture != nullptr;
            device.BuildMesh(gpu->flatFaces, textured, false);
            // The shadow's form only for what may take the shadow, whether or not it reaches it yet.
            if (TakesShadow(*item.state)) device.BuildMesh(gpu->flatFaces, textured, true);
        }
        for (const auto& faces : device.meshes) {
            for (const auto& row : faces)
                for (const MeshProgram& program : row) {
                    const MeshProgram* p = &program;
                    if (!p->id) continue;
                    glUseProgram(p->id);
                    glUniformMatrix4fv(p->viewProj, 1, GL_FALSE, glm::value_ptr(pass.viewProj));
                    glUniform3fv(p->cameraPos, 1, glm::value_ptr(pass.position));
                    glUniform3fv(p->lightDir, 1, glm::value_ptr(lighting.lightDir));
                    glUniform3fv(p->lightColor, 1, glm::value_ptr(lighting.lightColor));
                    glUniform3fv(p->ambient, 1, glm::value_ptr(lighting.ambient));
                    glUniform3fv(p->fog, 1, glm::value_ptr(lighting.fog));
                    glUniform3fv(p->fogColor, 1, glm::value_ptr(lighting.fogColor));
                    if (p->shadowMatrix >= 0)
                        glUniformMatrix4fv(p->shadowMatrix, 1, GL_FALSE,
                                           glm::value_ptr(lighting.shadow.worldToMap));
                }
        }
        glActiveTexture(GL_TEXTURE1);
        glBindTexture(GL_TEXTURE_2D, device.shadowTexture);
        glActiveTexture(GL_TEXTURE0);
    }
    ++passSerial_;
    size_t calls = 0;
    const Material* lastMaterial = nullptr;
    const MeshProgram* current = nullptr;      // the one bound last; null while a ground program is
    TerrainProgram* currentGround = nullptr;   // the one bound last; null while a mesh program is
    const Material* groundMaterial = nullptr;  // whose constants groundConstants holds
    std::string groundConstants;
    bool culling = true;
    // The shadow's lookup costs each pixel of a receiver as much as the rest of its shading, and a receiver
    // (a ground tile, the runway) is far bigger than the shadow: inside the pixels the shadow can reach it
    // is drawn with the lookup, the rest without. A surface that writes depth is drawn whole without it
    // and, after the pass's other surfaces, again inside the box with it (see shadowLater); every draw
    // costs a run of its vertices, so one more beats four bands round the box.
    const PixelBox cameraBox = PixelsOf(pass.pixelRect);
    std::vector<std::pair<size_t, PixelBox>> shadowLater;  // receivers to draw again inside their box
    // Draws item `index`; with `later`, only its shadowed part inside that box.
    auto visit = [&](size_t index, const PixelBox* later) {
        const render::DrawItem& item = items[index];
        const render::RendererState& s = *item.state;
        const GpuMesh* gpu = device.Prepare(*s.mesh);
        if (!gpu) return;
        // The leading triangles the plan chose (a submerged tail left out).
        const int indices = std::min(gpu->indexCount, 3 * static_cast<int>(item.triangles));
        const Material& m = *s.material;
        const bool ground = !flat && m.shader == ShaderKind::Terrain;
        PixelBox shadowBox = later ? *later : PixelBox{};
        if (!later && !flat && (ground || TakesShadow(s)) &&
            Reaches(lighting.shadow, s.model, s.mesh->GetBounds())) {
            const auto [low, high] = HeightRange(s);
            shadowBox = ShadowPixels(lighting.shadow, pass.viewProj, cameraBox, low, high);
        }
        const bool receives = !shadowBox.Empty();
        const bool twoSided = ground || s.renderer->twoSided;
        const bool culled = !twoSided || (ground && pass.aboveGround) || pass.position.y > TopOf(s);
        if (culling != culled) {
            // From above the ground around the camera, or above a tile's highest point, only the upper faces
            // of a height field can be seen first, so the far sides of its hills are skipped instead of
            // shaded and then hidden. Otherwise both faces: a camera that ends up under the ground sees its
            // underside, not the sky.
            if (culled)
                glEnable(GL_CULL_FACE);
            else
                glDisable(GL_CULL_FACE);
            culling = culled;
        }
        // Binds the program of the item's form (with the shadow's lookup or without) and its uniforms.
        auto bind = [&](bool shadowed) {
            if (flat) {
                glUniformMatrix4fv(flatProgram->model, 1, GL_FALSE, glm::value_ptr(s.model));
                if (&m != lastMaterial) glUniform4fv(flatProgram->color, 1, glm::value_ptr(m.color));
            } else if (ground) {
                // Only the near tiles pay for the pattern.
                const float fade = 1.0f / std::max(m.GetVector("_Scales").z, 1e-6f);
                const int form = shadowed                                            ? Device::kShadowedGround
                                 : item.distance - s.radius > kFarGroundFades * fade ? Device::kFarGround
                                                                                     : Device::kNearGround;
                if (&m != groundMaterial) {
                    groundConstants = GroundConstants(m, lighting);
                    groundMaterial = &m;
                }
                TerrainProgram& p = device.Ground(form, groundConstants);
                if (!p.id) return false;
                if (current || currentGround != &p) {
                    current = nullptr;
                    currentGround = &p;
                    glUseProgram(p.id);
                    lastMaterial = nullptr;
                    if (p.framedPass != passSerial_) {
                        SetTerrainFrame(p, pass, lighting);
                        p.framedPass = passSerial_;
                    }
                }
                glUniformMatrix4fv(p.model, 1, GL_FALSE, glm::value_ptr(s.model));
                glUniformMatrix3fv(p.normalMatrix, 1, GL_FALSE, glm::value_ptr(s.normalMatrix));
                if (&m != lastMaterial) SetTerrainMaterial(device, p, m);
            } else {
                const MeshProgram* wanted =
                    &device.meshes[gpu->flatFaces ? 1 : 0][m.mainTexture ? 1 : 0][shadowed ? 1 : 0];
                if (!wanted->id) return false;
                if (wanted != current) {
                    current = wanted;
                    currentGround = nullptr;
                    glUseProgram(current->id);
                    lastMaterial = nullptr;  // material uniforms belong to each program
                }
                const MeshProgram& p = *current;
                glUniformMatrix4fv(p.model, 1, GL_FALSE, glm::value_ptr(s.model));
                glUniformMatrix3fv(p.normalMatrix, 1, GL_FALSE, glm::value_ptr(s.normalMatrix));
                if (&m != lastMaterial) {
                    glUniform4fv(p.color, 1, glm::value_ptr(m.color));
                    glUniform1f(p.lit, m.IsLit() ? 1.0f : 0.0f);
                    if (m.mainTexture) {
                        const glm::vec4 st(m.mainTextureScale, m.mainTextureOffset);
                        glUniform4fv(p.texST, 1, glm::value_ptr(st));
                        device.Prepare(m.mainTexture.get());  // binds it to unit 0
                    }
                }
            }
            lastMaterial = &m;
            return true;
        };
        auto draw = [&] {
            Device::Draw(*gpu, indices);
            ++calls;
        };
        if (!later && (!receives || shadowBox == cameraBox)) {
            if (bind(receives)) draw();
            return;
        }
        if (!later && writesDepth) {
            // Drawn whole without the shadow now, and again inside the shadow's box with it once the rest is
            // submitted: a draw that reads the shadow map makes the driver wait until the map is drawn,
            // and right after the shadow pass that wait held up the vertex stage every frame.
            if (bind(false)) draw();
            shadowLater.emplace_back(index, shadowBox);
            return;
        }
        if (bind(true)) {
            Scissor(shadowBox);
            draw();
        }
        if (!later && bind(false))
            for (const PixelBox& band : Around(cameraBox, shadowBox))
                if (!band.Empty()) {
                    Scissor(band);
                    draw();
                }
        Scissor(cameraBox);
    };
    auto nextHandOff = handOffs.begin();
    for (size_t index = 0; index < items.size(); ++index) {
        if (nextHandOff != handOffs.end() && index == *nextHandOff) {
            glFlush();
            ++nextHandOff;
        }
        visit(index, nullptr);
    }
    if (!shadowLater.empty()) {
        // The same depths (both programs place vertices invariantly): "less or equal" lets the shadowed
        // shading replace what the receiver left there, and nothing that lies in front of it.
        glDepthFunc(GL_LEQUAL);
        for (const auto& [index, box] : shadowLater) visit(index, &box);
        glDepthFunc(GL_LESS);
    }
    if (!culling) glEnable(GL_CULL_FACE);
    return calls;
}

size_t SceneRenderer::DrawSky(Device& device, const render::CameraPass& pass, const FrameLighting& lighting) {
    const SkyLook look = Sky::LookOf(*pass.sky);
    // Directions only: leaving the camera's position out keeps the inverse precise.
    glm::mat4 rotationOnly = pass.view;
    rotationOnly[3] = glm::vec4(0.0f, 0.0f, 0.0f, 1.0f);
    const glm::mat4 viewTurn = pass.projection * rotationOnly;
    const glm::vec3 sunDir = lighting.hasLight
                                 ? -lighting.lightDir
                                 : glm::normalize(look.sunDirection + glm::vec3(0.0f, 1e-6f, 0.0f));
    const SkyProgram& p = device.Sky(
        Device::Constants(shaders::kSkyConstants,
                          {look.zenithColor, look.horizonColor, look.groundColor, look.sunColor,
                           look.cloudColor, glm::vec4(sunDir, 0.0f),
                           glm::vec4(std::cos(look.sunSize), look.clouds, look.haze, look.cloudScale)}));
    if (!p.id) return 0;
    glUseProgram(p.id);
    const float drift = lighting.time * look.cloudSpeed;
    glUniform2f(p.cloudOffset, drift, 0.4f * drift);
    glBindTexture(GL_TEXTURE_2D, device.cloudTexture);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    glBindVertexArray(device.emptyVao);
    // A fan whose faces would sweep past half a turn comes close to the eye; there the screen-wide
    // triangle leaves out little anyway.
    if (pass.skyLowest > -kFanLowest) {
        glUniformMatrix4fv(p.viewTurn, 1, GL_FALSE, glm::value_ptr(viewTurn));
        // Between the near and the far plane wherever it is on the screen; drawn at the far plane's depth.
        glUniform4f(p.cap, 0.5f * pass.camera->farClipPlane, std::sin(pass.skyLowest),
                    std::cos(pass.skyLowest), static_cast<float>(kFanSegments));
        glDepthRangef(1.0f, 1.0f);
        glDrawArrays(GL_TRIANGLE_FAN, 0, kFanSegments + 2);
        glDepthRangef(0.0f, 1.0f);
    } else {
        glUniformMatrix4fv(p.invViewProj, 1, GL_FALSE, glm::value_ptr(glm::inverse(viewTurn)));
        glUniform4f(p.cap, 0.0f, 0.0f, 0.0f, 0.0f);
        glDrawArrays(GL_TRIANGLES, 0, 3);
    }
    glDepthFunc(GL_LESS);
    glDepthMask(GL_TRUE);
    glEnable(GL_CULL_FACE);
    return 1;
}

size_t SceneRenderer::DrawParticles(Device& device, const render::CameraPass& pass,
                                    const FrameLighting& lighting) {
    size_t quads = 0;
    for (const ParticleEffect* fx : pass.particles) quads += fx->Particles().size();
    if (quads == 0) return 0;
    particleVertices_.resize(quads * 4 * sizeof(ParticleVertex));
    auto* out = reinterpret_cast<ParticleVertex*>(particleVertices_.data());
    static constexpr float corners[4][2] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
    for (const ParticleEffect* fx : pass.particles) {
        const float shape = fx->settings.sprite == SpriteShape::FivePointed ? 1.0f : 0.0f;
        for (const ParticleEffect::Particle& particle : fx->Particles()) {
            const float half = 0.5f * fx->SizeOf(particle);
            const glm::vec4 c = fx->ColorOf(particle);
            const uint8_t rgba[4] = {ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a)};
            for (const auto& corner : corners) {
                const glm::vec3 p =
                    particle.position + pass.right * (corner[0] * half) + pass.up * (corner[1] * half);
                ParticleVertex& v = *out++;
                v.position[0] = p.x;
                v.position[1] = p.y;
                v.position[2] = p.z;
                v.uv[0] = corner[0];
                v.uv[1] = corner[1];
                std::memcpy(v.color, rgba, 4);
                v.shape = shape;
            }
        }
    }
    device.EnsureQuadIndices(static_cast<int>(std::min<size_t>(quads, 16384)));
    glBindVertexArray(device.particleVao);
    glBindBuffer(GL_ARRAY_BUFFER, device.particleVbo);
    // Re-specifying the whole store lets the driver hand us fresh memory instead of waiting on the last
    // frame.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(particleVertices_.size()), particleVertices_.data(),
                 GL_STREAM_DRAW);
    const ParticleProgram& p = device.Particle();
    if (!p.id) return 0;
    glUseProgram(p.id);
    glUniformMatrix4fv(p.viewProj, 1, GL_FALSE, glm::value_ptr(pass.viewProj));
    glUniform3fv(p.cameraPos, 1, glm::value_ptr(pass.position));
    glUniform3fv(p.fog, 1, glm::value_ptr(lighting.fog));
    glUniform3fv(p.fogColor, 1, glm::value_ptr(lighting.fogColor));
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    size_t calls = 0;
    const size_t chunk = static_cast<size_t>(device.quadCapacity);
    for (size_t first = 0; first < quads; first += chunk) {
        const size_t count = std::min(chunk, quads - first);
        // Each chunk restarts the 16-bit indices at its own first vertex.
        glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, 28, reinterpret_cast<void*>(first * 4 * 28));
        glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, 28, reinterpret_cast<void*>(first * 4 * 28 + 12));
        glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, 28,
                              reinterpret_cast<void*>(first * 4 * 28 + 20));
        glVertexAttribPointer(3, 1, GL_FLOAT, GL_FALSE, 28, reinterpret_cast<void*>(first * 4 * 28 + 24));
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(count * 6), GL_UNSIGNED_SHORT, nullptr);
        ++calls;
    }
    glEnable(GL_CULL_FACE);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    return calls;
}

}  // namespace sk::gl
