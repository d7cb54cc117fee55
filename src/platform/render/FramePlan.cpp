#include "platform/render/FramePlan.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/render/GroundHeights.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleEffect.h"
#include "platform/render/RenderSettings.h"

namespace sk::render {
namespace {

bool ClearsColour(CameraClearFlags clear) {
    return clear == CameraClearFlags::Skybox || clear == CameraClearFlags::SolidColor;
}

bool Contains(const Rect& outer, const Rect& inner) {
    return outer.x <= inner.x && outer.y <= inner.y && outer.x + outer.width >= inner.x + inner.width &&
           outer.y + outer.height >= inner.y + inner.height;
}

const Material& DefaultMaterial() {
    static const Material white(ShaderKind::Lit, glm::vec4(1.0f));
    return white;
}

struct Frustum {
    glm::vec4 planes[6];
    explicit Frustum(const glm::mat4& m) {
        // Rows of the matrix (glm stores columns).
        const glm::vec4 r0(m[0][0], m[1][0], m[2][0], m[3][0]);
        const glm::vec4 r1(m[0][1], m[1][1], m[2][1], m[3][1]);
        const glm::vec4 r2(m[0][2], m[1][2], m[2][2], m[3][2]);
        const glm::vec4 r3(m[0][3], m[1][3], m[2][3], m[3][3]);
        planes[0] = r3 + r0;
        planes[1] = r3 - r0;
        planes[2] = r3 + r1;
        planes[3] = r3 - r1;
        planes[4] = r3 + r2;
        planes[5] = r3 - r2;
        for (glm::vec4& p : planes) {
            const float len = glm::length(glm::vec3(p));
            if (len > 0.0f) p /= len;
        }
    }
    bool Outside(const glm::vec3& c, float radius) const {
        for (const glm::vec4& p : planes)
            if (glm::dot(glm::vec3(p), c) + p.w < -radius) return true;
        return false;
    }
};

bool OnLayer(uint32_t mask, int layer) {
    return layer >= 0 && layer < 32 && ((mask >> layer) & 1u) != 0;
}

// How far (radians) the sky reaches under the lowest edge it can show at: a margin for rounding.
constexpr float kSkyMargin = 0.01f;

// Under this many opaque triangles the vertex stage is over before a hand-off would pay for the driver's
// extra round of work.
constexpr size_t kHandOffFrom = 10000;

// Thirds: on all cores two hand-offs gave 6-8 % more frames than one, three no more and four fewer.
constexpr size_t kHandOffParts = 3;

// The boundaries between items nearest to each kHandOffParts-th of the triangles, rising, without repeats;
// none for a pass too small to split.
void HandOffs(const std::vector<DrawItem>& items, std::vector<size_t>& into) {
    into.clear();
    size_t total = 0;
    for (const DrawItem& item : items) total += item.triangles;
    if (total < kHandOffFrom) return;
    for (size_t part = 1; part < kHandOffParts; ++part) {
        const size_t goal = total * part;  // in kHandOffParts-ths of a triangle
        size_t best = 0, bestGap = std::numeric_limits<size_t>::max(), before = 0;
        for (size_t i = 1; i < items.size(); ++i) {
            before += items[i - 1].triangles;
            const size_t at = kHandOffParts * before;
            const size_t gap = at > goal ? at - goal : goal - at;
            if (gap < bestGap) {
                best = i;
                bestGap = gap;
            }
        }
        if (best > 0 && (into.empty() || best > into.back())) into.push_back(best);
    }
}

// A sea floor costs the ground's dearest shading, and then the sea covers every pixel of it.
size_t TrianglesDrawn(const RendererState& s, const CameraPass& pass) {
    const Mesh::Submerged& sunk = s.mesh->GetSubmerged();
    const size_t all = s.mesh->TriangleCount();
    if (sunk.triangles == 0) return all;
    const float surface = (s.model * glm::vec4(0.0f, sunk.height, 0.0f, 1.0f)).y;
    return pass.position.y - pass.nearReach > surface ? all - sunk.triangles : all;
}

// The lowest elevation at which the sky can show past the opaque sheets among `pass`'s items that cover
// what is below them. A view at depression t meets such a sheet, H under the camera, after H / sin t: short
// of the far plane when sin t >= H / far, and inside the sheet's square (its nearest side `reach` off) when
// tan t >= H / reach.
float SkyLowest(const CameraPass& pass, const Camera& camera) {
    float lowest = -glm::half_pi<float>();
    if (camera.orthographic) return lowest;
    for (const DrawItem& item : pass.opaque) {
        const RendererState& s = *item.state;
        if (!s.renderer->coversBelow) continue;
        const Bounds world = s.mesh->GetBounds().Transformed(s.model);
        const glm::vec3 low = world.Min(), high = world.Max();
        // A camera within its near plane of the sheet sees past the sheet's clipped edge under it.
        const float below = pass.position.y - high.y - pass.nearReach;
        const float reach = std::min({pass.position.x - low.x, high.x - pass.position.x,
                                      pass.position.z - low.z, high.z - pass.position.z});
        if (below <= 0.0f || reach <= 0.0f || below >= camera.farClipPlane) continue;
        const float height = pass.position.y - high.y;
        const float depression =
            std::max(std::asin(std::min(height / camera.farClipPlane, 1.0f)), std::atan(height / reach));
        lowest = std::max(lowest, -depression - kSkyMargin);
    }
    return lowest;
}

}  // namespace

void FramePlanner::Plan(DrawLog& log) {
    log.frame = Engine::Exists() ? Engine::Current().Clock().frameCount : 0;

    // Each renderer's pose once per frame, whatever the number of cameras.
    renderers_.clear();
    for (const MeshRenderer* r : MeshRenderer::All()) {
        if (!r->IsActiveAndEnabled() || !r->mesh || r->mesh->TriangleCount() == 0) continue;
        RendererState s;
        s.renderer = r;
        s.mesh = r->mesh.get();
        s.material = r->SharedMaterial() ? r->SharedMaterial().get() : &DefaultMaterial();
        s.model = r->GetTransform().LocalToWorld();
        const glm::mat3 linear(s.model);
        s.normalMatrix = glm::transpose(glm::inverse(linear));
        const Bounds& b = s.mesh->GetBounds();
        s.center = glm::vec3(s.model * glm::vec4(b.center, 1.0f));
        const float scale =
            std::max({glm::length(linear[0]), glm::length(linear[1]), glm::length(linear[2])});
        s.radius = glm::length(b.extents) * scale;
        s.layer = r->GetGameObject()->Layer();
        renderers_.push_back(s);
    }

    cameras_.clear();
    for (Camera* c : Camera::All())
        if (c->IsActiveAndEnabled()) cameras_.push_back(c);
    // Insertion sort: stable (equal depths keep creation order) and allocation-free for a handful of cameras.
    for (size_t i = 1; i < cameras_.size(); ++i)
        for (size_t j = i; j > 0 && cameras_[j]->depth < cameras_[j - 1]->depth; --j)
            std::swap(cameras_[j], cameras_[j - 1]);

    if (passes_.size() < cameras_.size()) passes_.resize(cameras_.size());
    log.cameras.resize(cameras_.size());
    passCount_ = 0;
    for (size_t i = 0; i < cameras_.size(); ++i) {
        CameraDraw& record = log.cameras[passCount_];
        PlanCamera(*cameras_[i], passes_[passCount_], record);
        ++passCount_;
    }
    // A cut-away camera over the whole window (a finish view over the chase view) would otherwise have the
    // window drawn twice, the first time for nothing.
    for (size_t i = 0; i < passCount_; ++i) {
        CameraPass& pass = passes_[i];
        pass.hidden = false;
        for (size_t j = i + 1; j < passCount_ && !pass.hidden; ++j)
            pass.hidden = ClearsColour(passes_[j].clear) && Contains(passes_[j].pixelRect, pass.pixelRect);
        log.cameras[i].hidden = pass.hidden;
    }
}

void FramePlanner::PlanCamera(const Camera& camera, CameraPass& pass, CameraDraw& record) {
    const Transform& t = camera.GetTransform();
    pass.camera = &camera;
    pass.view = camera.ViewMatrix();
    pass.projection = camera.ProjectionMatrix();
    pass.viewProj = pass.projection * pass.view;
    pass.position = t.Position();
    const glm::quat q = t.Rotation();
    pass.right = q * glm::vec3(1, 0, 0);
    pass.up = q * glm::vec3(0, 1, 0);
    pass.forward = q * glm::vec3(0, 0, 1);
    pass.pixelRect = camera.PixelRect();
    pass.clear = camera.clearFlags;
    pass.background = camera.backgroundColor;
    const std::shared_ptr<Material>& skybox = RenderSettings::skybox;
    pass.sky = camera.clearFlags == CameraClearFlags::Skybox && skybox ? skybox.get() : nullptr;
    pass.opaque.clear();
    pass.transparent.clear();
    pass.particles.clear();
    pass.nearReach = camera.nearClipPlane * glm::length(glm::vec3(1.0f / pass.projection[0][0],
                                                                  1.0f / pass.projection[1][1], 1.0f)) +
                     0.25f;
    pass.aboveGround = GroundHeights::Above(pass.position, pass.nearReach);

    record.camera = &camera;
    record.cameraName = camera.GetGameObject()->Name();
    record.depth = camera.depth;
    record.pixelRect = pass.pixelRect;
    record.clear = camera.clearFlags;
    record.sky = pass.sky != nullptr;
    record.renderers.clear();
    record.particleEffects.clear();
    record.culledByLayer = record.culledByDistance = record.culledByFrustum = 0;
    record.triangles = 0;
    record.particles = 0;

    const Frustum frustum(pass.viewProj);
    for (const RendererState& s : renderers_) {
        if (!OnLayer(camera.cullingMask, s.layer)) {
            ++record.culledByLayer;
            continue;
        }
        const float distance = glm::distance(pass.position, s.center);
        const float layerDistance =
            camera.layerCullDistances[static_cast<size_t>(std::clamp(s.layer, 0, 31))];
        if (layerDistance > 0.0f && distance > layerDistance) {
            ++record.culledByDistance;
            continue;
        }
        if (frustum.Outside(s.center, s.radius)) {
            ++record.culledByFrustum;
            continue;
        }
        const size_t triangles = TrianglesDrawn(s, pass);
        if (triangles == 0) continue;
        (s.material->IsTransparent() ? pass.transparent : pass.opaque).push_back({&s, distance, triangles});
    }
    // Ties keep creation order (states sit in creation order), so frames are deterministic.
    std::sort(pass.opaque.begin(), pass.opaque.end(), [](const DrawItem& a, const DrawItem& b) {
        const bool lastA = a.state->renderer->drawnAfterOpaque, lastB = b.state->renderer->drawnAfterOpaque;
        if (lastA != lastB) return lastB;
        return a.distance != b.distance ? a.distance < b.distance : a.state < b.state;
    });
    std::sort(pass.transparent.begin(), pass.transparent.end(), [](const DrawItem& a, const DrawItem& b) {
        return a.distance != b.distance ? a.distance > b.distance : a.state < b.state;
    });
    HandOffs(pass.opaque, pass.opaqueHandOffs);
    pass.skyLowest = pass.sky ? SkyLowest(pass, camera) : -glm::half_pi<float>();
    record.opaqueHandOffs = pass.opaqueHandOffs;
    record.aboveGround = pass.aboveGround;
    record.skyLowest = pass.skyLowest;
    for (const auto* list : {&pass.opaque, &pass.transparent})
        for (const DrawItem& item : *list) {
            record.renderers.push_back(item.state->renderer);
            record.triangles += item.triangles;
        }

    for (const ParticleEffect* fx : ParticleEffect::All()) {
        if (fx->Particles().empty() || !fx->IsActiveAndEnabled()) continue;
        const int layer = fx->GetGameObject()->Layer();
        if (!OnLayer(camera.cullingMask, layer)) continue;
        const float layerDistance = camera.layerCullDistances[static_cast<size_t>(std::clamp(layer, 0, 31))];
        if (layerDistance > 0.0f &&
            glm::distance(pass.position, fx->GetTransform().Position()) > layerDistance)
            continue;
        pass.particles.push_back(fx);
        record.particleEffects.push_back(fx);
        record.particles += fx->Particles().size();
    }
}

}  // namespace sk::render
