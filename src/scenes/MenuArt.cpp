/*
 * Both icons are computed pixel by pixel into a transparent square texture, which is then wrapped
 * as a sprite. Shapes are signed distances, negative inside, so they join with min, and the
 * distance counted in pixels gives a soft edge. Pixels without coverage are skipped and stay
 * transparent. Nothing is cached: each call makes a new texture.
 */
#include "scenes/MenuArt.h"

#include <algorithm>
#include <cmath>
#include <glm/glm.hpp>

#include "platform/render/Texture.h"

namespace scenes::art {
namespace {

// Signed distance to a box centred on the origin: the first term counts outside it, the second
// inside. With half (0.32, 0.22), p (0.42, 0) gives 0.1 and the centre gives -0.22.
float Box(glm::vec2 p, glm::vec2 half) {
    const glm::vec2 q = glm::abs(p) - half;
    return glm::length(glm::max(q, glm::vec2(0.0f))) + std::min(std::max(q.x, q.y), 0.0f);
}

}  // namespace

std::shared_ptr<sk::ui::Sprite> Padlock(int size) {
    auto texture = sk::Texture::Create(size, size, glm::u8vec4(0));
    const float s = float(size);
    const glm::vec4 metal(0.95f, 0.78f, 0.25f, 1.0f);
    const glm::vec4 dark(0.25f, 0.18f, 0.08f, 1.0f);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const glm::vec2 p = (glm::vec2(x + 0.5f, y + 0.5f) - glm::vec2(0.5f * s)) / s;  // -0.5..0.5, y up
            const float body = Box(p - glm::vec2(0.0f, -0.15f), {0.32f, 0.22f}) - 0.04f;
            // The shackle: a ring's upper half standing on the body.
            const glm::vec2 q = p - glm::vec2(0.0f, 0.08f);
            const float ring = std::abs(glm::length(q) - 0.2f) - 0.055f;
            // The ring is cut 0.02 below its centre, at p.y 0.06; the body reaches up to 0.11, so
            // the cut ends stay hidden in it.
            const float shackle = q.y >= 0.0f ? ring : std::max(ring, -q.y - 0.02f);
            const float keyhole = std::min(glm::length(p - glm::vec2(0.0f, -0.1f)) - 0.06f,
                                           Box(p - glm::vec2(0.0f, -0.2f), {0.025f, 0.07f}));
            const float shape = std::min(body, shackle);
            // Times s turns the distance into pixels: half coverage on the edge, full from half a
            // pixel inside.
            const float coverage = std::clamp(0.5f - shape * s, 0.0f, 1.0f);
            if (coverage <= 0.0f) continue;
            glm::vec4 c = keyhole < 0.0f ? dark : metal * (0.8f + 0.4f * (p.y + 0.5f));
            if (shape > -0.025f) c = dark;  // outline
            c.a = coverage;
            texture->SetPixel(x, y, glm::clamp(c, 0.0f, 1.0f));
        }
    return sk::ui::Sprite::Create(texture);
}

std::shared_ptr<sk::ui::Sprite> Coin(int size) {
    auto texture = sk::Texture::Create(size, size, glm::u8vec4(0));
    const float r = size * 0.5f;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const glm::vec2 p(x + 0.5f - r, y + 0.5f - r);
            const float d = glm::length(p);
            // The disc's radius is r - 1, which keeps its soft edge within the texture: at size
            // 64, d = 31 gives 0.5 and d = 31.5 gives nothing.
            const float coverage = std::clamp(r - 1.0f - d + 0.5f, 0.0f, 1.0f);
            if (coverage <= 0.0f) continue;
            const float light = 0.8f + 0.3f * (p.y / r);
            glm::vec4 c(1.0f * light, 0.8f * light, 0.2f * light, coverage);
            if (std::abs(d - r * 0.68f) < r * 0.07f) c = {0.75f, 0.5f, 0.1f, coverage};  // the raised rim
            texture->SetPixel(x, y, glm::clamp(c, 0.0f, 1.0f));
        }
    return sk::ui::Sprite::Create(texture);
}

}  // namespace scenes::art
