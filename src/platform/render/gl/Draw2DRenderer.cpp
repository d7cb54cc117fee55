#include "platform/render/gl/Draw2DRenderer.h"

#include <epoxy/gl.h>
#include <glm/gtc/type_ptr.hpp>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/core/Screen.h"
#include "platform/render/Draw2D.h"
#include "platform/render/Texture.h"
#include "platform/render/gl/Device.h"

namespace sk::gl {
namespace {

struct QuadVertex {
    float position[2];
    float uv[2];
    uint8_t color[4];
};
static_assert(sizeof(QuadVertex) == 20);

uint8_t ToByte(float v) {
    return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}

bool SameClip(const Draw2DCommand& a, const Draw2DCommand& b) {
    return a.clip.has_value() == b.clip.has_value() && (!a.clip || *a.clip == *b.clip);
}

// The clip rectangle (pass coordinates) as window pixels.
void ApplyClip(const glm::mat4& projection, const Draw2DCommand& c, const Rect& viewport) {
    if (!c.clip) {
        glDisable(GL_SCISSOR_TEST);
        return;
    }
    const Rect& r = *c.clip;
    const glm::vec4 a = projection * glm::vec4(r.x, r.y, 0.0f, 1.0f);
    const glm::vec4 b = projection * glm::vec4(r.x + r.width, r.y + r.height, 0.0f, 1.0f);
    auto toX = [&](float ndc) { return viewport.x + (ndc * 0.5f + 0.5f) * viewport.width; };
    auto toY = [&](float ndc) { return viewport.y + (ndc * 0.5f + 0.5f) * viewport.height; };
    const auto x0 = static_cast<GLint>(std::lround(toX(std::min(a.x, b.x))));
    const auto x1 = static_cast<GLint>(std::lround(toX(std::max(a.x, b.x))));
    const auto y0 = static_cast<GLint>(std::lround(toY(std::min(a.y, b.y))));
    const auto y1 = static_cast<GLint>(std::lround(toY(std::max(a.y, b.y))));
    glEnable(GL_SCISSOR_TEST);
    glScissor(x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0));
}

}  // namespace

void Draw2DRenderer::Flush(const glm::mat4& projection, const std::optional<Rect>& viewportPixels,
                           const Draw2DCommand* commands, size_t count) {
    Device* device = Device::Get();
    if (!device || count == 0 || !device->Quad().id) return;
    const Rect viewport = viewportPixels.value_or(
        Rect(0.0f, 0.0f, static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())));
    const auto vx = static_cast<GLint>(std::lround(viewport.x)),
               vy = static_cast<GLint>(std::lround(viewport.y));
    glViewport(vx, vy, static_cast<GLsizei>(std::lround(viewport.x + viewport.width)) - vx,
               static_cast<GLsizei>(std::lround(viewport.y + viewport.height)) - vy);
    glDisable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glUseProgram(device->Quad().id);
    glUniformMatrix4fv(device->Quad().projection, 1, GL_FALSE, glm::value_ptr(projection));
    glActiveTexture(GL_TEXTURE0);
    glBindVertexArray(device->quadVao);
    glBindBuffer(GL_ARRAY_BUFFER, device->quadVbo);

    constexpr size_t kChunk = 16384;  // quads reachable by 16-bit indices
    device->EnsureQuadIndices(static_cast<int>(std::min(count, kChunk)));
    glBindVertexArray(device->quadVao);
    for (size_t first = 0; first < count; first += kChunk) {
        const size_t n = std::min(kChunk, count - first);
        vertices_.resize(n * 4 * sizeof(QuadVertex));
        auto* out = reinterpret_cast<QuadVertex*>(vertices_.data());
        for (size_t i = 0; i < n; ++i) {
            const Draw2DCommand& c = commands[first + i];
            glm::vec2 corners[4], uvs[4];
            Draw2D::Corners(c.quad, c.yDown, corners, uvs);
            const glm::vec4& col = c.quad.color;
            const uint8_t rgba[4] = {ToByte(col.r), ToByte(col.g), ToByte(col.b), ToByte(col.a)};
            for (int k = 0; k < 4; ++k) {
                QuadVertex& v = *out++;
                v.position[0] = corners[k].x;
                v.position[1] = corners[k].y;
                v.uv[0] = uvs[k].x;
                v.uv[1] = uvs[k].y;
                std::memcpy(v.color, rgba, 4);
            }
        }
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices_.size()), vertices_.data(),
                     GL_STREAM_DRAW);
        // Runs of quads with the same texture and clip share one draw call.
        size_t runStart = 0;
        while (runStart < n) {
            const Draw2DCommand& head = commands[first + runStart];
            size_t runEnd = runStart + 1;
            while (runEnd < n && commands[first + runEnd].quad.texture == head.quad.texture &&
                   SameClip(commands[first + runEnd], head))
                ++runEnd;
            ApplyClip(projection, head, viewport);
            device->Prepare(head.quad.texture.get());
            glDrawElements(GL_TRIANGLES, static_cast<GLsizei>((runEnd - runStart) * 6), GL_UNSIGNED_SHORT,
                           reinterpret_cast<void*>(runStart * 6 * sizeof(uint16_t)));
            runStart = runEnd;
        }
    }
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
    glBindVertexArray(0);
}

}  // namespace sk::gl
