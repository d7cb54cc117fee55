#include "platform/render/gl/ShadowPass.h"

#include <epoxy/gl.h>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

#include <algorithm>
#include <cmath>

#include "platform/render/MeshRenderer.h"
#include "platform/render/gl/Device.h"
#include "platform/render/gl/GpuResources.h"

namespace sk::gl {

ShadowView FrameShadow(const glm::vec3& lightDir, const glm::vec3& center, float radius) {
    const glm::vec3 l = glm::normalize(lightDir);
    const glm::vec3 up = std::abs(l.y) > 0.99f ? glm::vec3(1, 0, 0) : glm::vec3(0, 1, 0);
    const float back = radius + 1.0f;  // the eye sits just outside the sphere, towards the sun
    const glm::mat4 view = glm::lookAt(center - l * back, center, up);
    const float depthRange = back + radius + ShadowPass::kReach;
    const glm::mat4 projection = glm::ortho(-radius, radius, -radius, radius, 0.0f, depthRange);
    const glm::mat4 toUnit =
        glm::translate(glm::mat4(1.0f), glm::vec3(0.5f)) * glm::scale(glm::mat4(1.0f), glm::vec3(0.5f));
    return {true, toUnit * projection * view, radius, depthRange};
}

bool Reaches(const ShadowView& view, const glm::mat4& model, const Bounds& local) {
    if (!view.active) return false;
    // The box in the map's space, which is an affine one (the light's projection is orthographic).
    const Bounds inMap = local.Transformed(view.worldToMap * model);
    return glm::all(glm::lessThanEqual(inMap.Min(), glm::vec3(1.0f))) &&
           glm::all(glm::greaterThanEqual(inMap.Max(), glm::vec3(0.0f)));
}

PixelBox ShadowPixels(const ShadowView& view, const glm::mat4& viewProj, const PixelBox& camera, float low,
                      float high) {
    if (!view.active || camera.Empty() || low > high) return {};
    const glm::mat4 mapToWorld = glm::inverse(view.worldToMap);
    // World height across the map is h(x, y, z) = a x + b y + c z + d, x and y in 0..1: the depths z at which
    // some of the map's cross-section lies between the two heights.
    const float a = mapToWorld[0][1], b = mapToWorld[1][1], c = mapToWorld[2][1], d = mapToWorld[3][1];
    const float least = d + std::min(a, 0.0f) + std::min(b, 0.0f),
                most = d + std::max(a, 0.0f) + std::max(b, 0.0f);
    float nearDepth = 0.0f, farDepth = 1.0f;
    if (std::abs(c) > 1e-6f) {
        const float from = (low - most) / c, to = (high - least) / c;
        nearDepth = std::max(nearDepth, std::min(from, to));
        farDepth = std::min(farDepth, std::max(from, to));
    } else if (most < low || least > high) {
        return {};
    }
    if (nearDepth > farDepth) return {};
    const glm::mat4 mapToClip = viewProj * mapToWorld;
    glm::vec2 lowNdc(1.0f), highNdc(-1.0f);
    int behind = 0;
    for (int corner = 0; corner < 8; ++corner) {
        const glm::vec4 p =
            mapToClip * glm::vec4(corner & 1, (corner >> 1) & 1, (corner & 4) ? farDepth : nearDepth, 1.0f);
        if (p.w <= 1e-4f) {
            ++behind;
            continue;
        }
        lowNdc = glm::min(lowNdc, glm::vec2(p) / p.w);
        highNdc = glm::max(highNdc, glm::vec2(p) / p.w);
    }
    if (behind == 8) return {};
    if (behind > 0) return camera;
    lowNdc = glm::clamp(lowNdc, -1.0f, 1.0f);
    highNdc = glm::clamp(highNdc, -1.0f, 1.0f);
    // A pixel of margin each side for the rasterizer's rounding.
    const int x0 = camera.x + static_cast<int>(std::floor((lowNdc.x * 0.5f + 0.5f) * camera.width)) - 1;
    const int y0 = camera.y + static_cast<int>(std::floor((lowNdc.y * 0.5f + 0.5f) * camera.height)) - 1;
    const int x1 = camera.x + static_cast<int>(std::ceil((highNdc.x * 0.5f + 0.5f) * camera.width)) + 1;
    const int y1 = camera.y + static_cast<int>(std::ceil((highNdc.y * 0.5f + 0.5f) * camera.height)) + 1;
    PixelBox box;
    box.x = std::max(x0, camera.x);
    box.y = std::max(y0, camera.y);
    box.width = std::min(x1, camera.x + camera.width) - box.x;
    box.height = std::min(y1, camera.y + camera.height) - box.y;
    return box.Empty() ? PixelBox{} : box;
}

std::array<PixelBox, 4> Around(const PixelBox& outer, const PixelBox& inner) {
    const int top = inner.y + inner.height, right = inner.x + inner.width;
    return {PixelBox{outer.x, outer.y, outer.width, inner.y - outer.y},
            PixelBox{outer.x, top, outer.width, outer.y + outer.height - top},
            PixelBox{outer.x, inner.y, inner.x - outer.x, inner.height},
            PixelBox{right, inner.y, outer.x + outer.width - right, inner.height}};
}

ShadowView ShadowPass::Draw(Device& device, const std::vector<render::RendererState>& renderers,
                            bool hasLight, const glm::vec3& lightDir) {
    casters_.clear();
    if (!hasLight) return {};
    for (const render::RendererState& s : renderers)
        if (s.renderer && s.renderer->castsShadow) casters_.push_back(&s);
    if (casters_.empty()) return {};

    // One sphere around them all: centred on the middle of their centres, wide enough for the farthest.
    glm::vec3 lo = casters_.front()->center, hi = lo;
    for (const render::RendererState* s : casters_) {
        lo = glm::min(lo, s->center - glm::vec3(s->radius));
        hi = glm::max(hi, s->center + glm::vec3(s->radius));
    }
    const glm::vec3 center = 0.5f * (lo + hi);
    float radius = 0.01f;
    for (const render::RendererState* s : casters_)
        radius = std::max(radius, glm::length(s->center - center) + s->radius);
    const ShadowView view = FrameShadow(lightDir, center, radius);

    glBindFramebuffer(GL_FRAMEBUFFER, device.shadowFbo);
    glViewport(0, 0, Device::kShadowSize, Device::kShadowSize);
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_BLEND);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
    // Thin parts (wings, tail fins) must cast from both sides.
    glDisable(GL_CULL_FACE);
    // Each caster is drawn with the untextured program of its own layout: those are built for the camera
    // anyway, and the driver's vertex code for them serves both passes.
    const glm::mat4 fromUnit =
        glm::scale(glm::mat4(1.0f), glm::vec3(2.0f)) * glm::translate(glm::mat4(1.0f), glm::vec3(-0.5f));
    const glm::mat4 clip = fromUnit * view.worldToMap;
    const MeshProgram* current = nullptr;
    for (const render::RendererState* s : casters_) {
        const GpuMesh* gpu = device.Prepare(*s->mesh);
        if (!gpu) continue;
        const MeshProgram& p = device.BuildMesh(gpu->flatFaces, false, false);
        if (!p.id) continue;
        if (&p != current) {
            current = &p;
            glUseProgram(p.id);
            // The map's projection is plain clip space: the 0..1 mapping is dropped again. The camera's
            // pass sets its own before it draws.
            glUniformMatrix4fv(p.viewProj, 1, GL_FALSE, glm::value_ptr(clip));
        }
        glUniformMatrix4fv(p.model, 1, GL_FALSE, glm::value_ptr(s->model));
        Device::Draw(*gpu, gpu->indexCount);
    }
    glEnable(GL_CULL_FACE);
    glBindVertexArray(0);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    return view;
}

}  // namespace sk::gl
