/*
 * Turns one pass of 2-D commands into GL draws. Flush first reduces the commands to the quads that
 * can show, folding single-colour textures into the tint, so that neighbours with different flat
 * textures can still share a draw. It then uploads those quads in chunks and walks each chunk run
 * by run, choosing program, scissor and texture from the run's first quad. Submission order is
 * kept throughout because blending depends on it.
 */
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

// Clamping first keeps the cast in range. Halves round up: 0.5 gives 127.5 and so 128, while an
// alpha under about 0.002 becomes 0 and its quad is dropped.
uint8_t ToByte(float v) {
    return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}

// Two absent clips match, one absent and one present do not; comparing presence first is what
// makes reading b's clip valid.
bool SameClip(const Draw2DCommand& a, const Draw2DCommand& b) {
    return a.clip.has_value() == b.clip.has_value() && (!a.clip || *a.clip == *b.clip);
}

ShownQuad ShownOf(const Draw2DCommand& c) {
    const glm::vec4& col = c.quad.color;
    const glm::u8vec4 tint(ToByte(col.r), ToByte(col.g), ToByte(col.b), ToByte(col.a));
    const Texture* texture = c.quad.texture.get();
    // No texture counts as uniform white, which leaves the tint unchanged.
    const std::optional<glm::u8vec4> uniform = texture ? texture->UniformColor() : glm::u8vec4(255);
    if (!uniform) return {&c, texture, tint};
    // Rounded product of two byte fractions: 128 and 127 give (16256 + 127) / 255 = 64. The
    // operands promote to int, so the product does not overflow.
    auto times = [](uint8_t a, uint8_t b) { return static_cast<uint8_t>((a * b + 127) / 255); };
    return {&c,
            nullptr,
            {times(tint.r, uniform->r), times(tint.g, uniform->g), times(tint.b, uniform->b),
             times(tint.a, uniform->a)}};
}

// Blending with a source alpha of zero leaves colour and alpha as they were.
bool Invisible(const ShownQuad& s) {
    return s.color.a == 0;
}

// The clip rectangle (pass coordinates) as window pixels.
void ApplyClip(const glm::mat4& projection, const Draw2DCommand& c, const Rect& viewport) {
    if (!c.clip) {
        // The run before may have left the scissor on.
        glDisable(GL_SCISSOR_TEST);
        return;
    }
    const Rect& r = *c.clip;
    // Nothing divides by w, so the projection must leave it at 1, as an orthographic one does.
    const glm::vec4 a = projection * glm::vec4(r.x, r.y, 0.0f, 1.0f);
    const glm::vec4 b = projection * glm::vec4(r.x + r.width, r.y + r.height, 0.0f, 1.0f);
    auto toX = [&](float ndc) { return viewport.x + (ndc * 0.5f + 0.5f) * viewport.width; };
    auto toY = [&](float ndc) { return viewport.y + (ndc * 0.5f + 0.5f) * viewport.height; };
    // Ordered only after projecting, since a y-down projection swaps top and bottom.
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
    // The size is the difference of rounded edges, so adjoining viewports meet: x 10.4 and width
    // 20.3 span 10 to 31, 21 pixels.
    glViewport(vx, vy, static_cast<GLsizei>(std::lround(viewport.x + viewport.width)) - vx,
               static_cast<GLsizei>(std::lround(viewport.y + viewport.height)) - vy);
    glDisable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    // Alpha takes a source factor of one so that coverage adds up: 0.5 over an empty target stores
    // 0.5, not 0.25.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glUseProgram(device->Quad().id);
    glUniformMatrix4fv(device->Quad().projection, 1, GL_FALSE, glm::value_ptr(projection));
    glActiveTexture(GL_TEXTURE0);
    glBindVertexArray(device->quadVao);
    glBindBuffer(GL_ARRAY_BUFFER, device->quadVbo);

    shown_.clear();
    for (size_t i = 0; i < count; ++i) {
        const ShownQuad shown = ShownOf(commands[i]);
        if (!Invisible(shown)) shown_.push_back(shown);
    }
    constexpr size_t kChunk = 16384;  // quads reachable by 16-bit indices
    // A full chunk has 16384 * 4 = 65536 vertices, the last at index 65535.
    device->EnsureQuadIndices(static_cast<int>(std::min(shown_.size(), kChunk)));
    glBindVertexArray(device->quadVao);
    // Tracks the program in use across chunks; the projection is set again at each switch because
    // uniforms belong to a program.
    const QuadProgram* bound = &device->Quad();
    for (size_t first = 0; first < shown_.size(); first += kChunk) {
        const size_t n = std::min(kChunk, shown_.size() - first);
        vertices_.resize(n * 4 * sizeof(QuadVertex));
        auto* out = reinterpret_cast<QuadVertex*>(vertices_.data());
        for (size_t i = 0; i < n; ++i) {
            const ShownQuad& s = shown_[first + i];
            glm::vec2 corners[4], uvs[4];
            Draw2D::Corners(s.command->quad, s.command->yDown, corners, uvs);
            for (int k = 0; k < 4; ++k) {
                QuadVertex& v = *out++;
                v.position[0] = corners[k].x;
                v.position[1] = corners[k].y;
                v.uv[0] = uvs[k].x;
                v.uv[1] = uvs[k].y;
                std::memcpy(v.color, &s.color[0], 4);
            }
        }
        // Replaces the whole store, so every chunk's indices start again at vertex 0; draws
        // already issued still read the data they were given.
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices_.size()), vertices_.data(),
                     GL_STREAM_DRAW);
        // Runs of quads with the same texture (or all plain) and clip share one draw call.
        size_t runStart = 0;
        // Only neighbours are joined: textures A, A, B, A make three draws.
        while (runStart < n) {
            const ShownQuad& head = shown_[first + runStart];
            size_t runEnd = runStart + 1;
            while (runEnd < n && shown_[first + runEnd].texture == head.texture &&
                   SameClip(*shown_[first + runEnd].command, *head.command))
                ++runEnd;
            const QuadProgram* program = head.texture ? &device->Quad() : &device->PlainQuad();
            if (!program->id) program = &device->Quad();  // the textured one draws plain quads as well
            if (program != bound) {
                glUseProgram(program->id);
                glUniformMatrix4fv(program->projection, 1, GL_FALSE, glm::value_ptr(projection));
                bound = program;
            }
            ApplyClip(projection, *head.command, viewport);
            // Called for plain runs too: null gives white, which the textured program needs when
            // it stands in for the plain one.
            device->Prepare(head.texture);
            // The offset is in bytes: a run from quad 3 starts at index 18, byte 36.
            glDrawElements(GL_TRIANGLES, static_cast<GLsizei>((runEnd - runStart) * 6), GL_UNSIGNED_SHORT,
                           reinterpret_cast<void*>(runStart * 6 * sizeof(uint16_t)));
            runStart = runEnd;
        }
    }
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_BLEND);
    // Depth clears obey this mask, so it must be back on before the next one. Depth test and
    // culling stay off.
    glDepthMask(GL_TRUE);
    glBindVertexArray(0);
}

}  // namespace sk::gl
