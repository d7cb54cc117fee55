/*
 * Draws interface pictures pixel by pixel into new textures and wraps them in sprites. Shapes are
 * sampled at pixel centres, hence the 0.5 added to coordinates, and the distance from an edge
 * becomes alpha, so outlines come out soft while the colour beneath stays unmixed. Row 0 is the
 * bottom of a picture. Nothing is cached: each call draws again.
 */
#include "scenes/HudArt.h"

#include <algorithm>
#include <cmath>

#include "platform/render/Texture.h"

namespace scenes::art {
namespace {

// Signed distance to a rounded rectangle centred at the origin (negative inside).
float RoundedBox(glm::vec2 p, glm::vec2 half, float r) {
    // q is measured from the centre of the corner's arc. With a half size of 29 and r of 12, the
    // point (29, 0) gives q (12, -17) and 12 + 0 - 12 = 0, on the edge; the middle gives 0 - 17 -
    // 12 = -29.
    const glm::vec2 q = glm::abs(p) - half + glm::vec2(r);
    return glm::length(glm::max(q, glm::vec2(0.0f))) + std::min(std::max(q.x, q.y), 0.0f) - r;
}

}  // namespace

std::shared_ptr<sk::ui::Sprite> Panel(int width, int height, int radius, const glm::vec4& fill,
                                      const glm::vec4& rim) {
    auto texture = sk::Texture::Create(width, height, glm::u8vec4(0));
    const glm::vec2 half(width * 0.5f, height * 0.5f);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            // The box is a pixel smaller on each side, so the outermost pixels get no coverage and
            // the texture's border does not cut off the soft edge.
            const float d =
                RoundedBox(glm::vec2(x + 0.5f, y + 0.5f) - half, half - glm::vec2(1.0f), float(radius));
            const float coverage = std::clamp(0.5f - d, 0.0f, 1.0f);
            // The rim peaks 2 pixels inside the edge and fades out both ways: d of -2 gives 1, -1
            // gives 0.5, and both 0 and -4 give the plain fill.
            const float rimMix = std::clamp(1.0f - std::abs(d + 2.0f) / 2.0f, 0.0f, 1.0f);
            glm::vec4 c = glm::mix(fill, rim, rimMix);
            c.a *= coverage;
            texture->SetPixel(x, y, c);
        }
    return sk::ui::Sprite::Create(texture);
}

std::shared_ptr<sk::ui::Sprite> Knob(int size, const glm::vec4& color) {
    auto texture = sk::Texture::Create(size, size, glm::u8vec4(0));
    const float r = size * 0.5f;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const glm::vec2 p(x + 0.5f - r, y + 0.5f - r);
            const float d = glm::length(p);
            const float coverage = std::clamp(r - 1.0f - d + 0.5f, 0.0f, 1.0f);
            const float light = 0.75f + 0.35f * (p.y / r);           // brighter at the top
            const float ridge = 0.9f + 0.1f * std::cos(p.y * 0.9f);  // grip lines
            glm::vec4 c = glm::vec4(glm::vec3(color) * light * ridge, color.a * coverage);
            if (d > r - 3.0f) c = glm::vec4(glm::vec3(color) * 0.45f, c.a);  // dark edge
            // Near the top light comes close to 1.1 while ridge can be 1, so bright colours would
            // pass 1 without the clamp.
            texture->SetPixel(x, y, glm::clamp(c, 0.0f, 1.0f));
        }
    return sk::ui::Sprite::Create(texture);
}

std::shared_ptr<sk::ui::Sprite> Glow(int width, int height, const glm::vec4& bottom, const glm::vec4& top) {
    auto texture = sk::Texture::Create(width, height, glm::u8vec4(0));
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const float across = 1.0f - std::abs((x + 0.5f) / width * 2.0f - 1.0f);  // bright in the middle
            glm::vec4 c = glm::mix(bottom, top, float(y) / float(height - 1));
            c.a *= std::pow(across, 0.6f);
            texture->SetPixel(x, y, c);
        }
    return sk::ui::Sprite::Create(texture, glm::vec2(0.5f, 0.0f));
}

std::shared_ptr<sk::ui::Sprite> Propeller(int size, float degrees, const glm::vec4& color) {
    auto texture = sk::Texture::Create(size, size, glm::u8vec4(0));
    const float r = size * 0.5f;
    const float a = glm::radians(degrees);
    const glm::vec2 along(std::cos(a), std::sin(a));
    const glm::vec2 across(-along.y, along.x);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const glm::vec2 p(x + 0.5f - r, y + 0.5f - r);
            const float u = glm::dot(p, along) / (r - 2.0f);  // -1..1 along the blades
            const float v = glm::dot(p, across);
            // Taking abs(u) gives both blades one outline: at size 64 the half width is about 2.9
            // pixels at the middle, 4.8 halfway out and 3.0 at the tip.
            const float halfWidth = (0.18f + 0.12f * std::sin(std::abs(u) * 3.1f)) * r * 0.5f;
            const float blade =
                std::clamp(halfWidth - std::abs(v) + 0.5f, 0.0f, 1.0f) * (std::abs(u) <= 1.0f);
            const float hub = std::clamp(r * 0.16f - glm::length(p) + 0.5f, 0.0f, 1.0f);
            const float coverage = std::max(blade, hub);
            const glm::vec3 shade = glm::vec3(color) * (hub > 0.5f ? 0.6f : 0.85f + 0.15f * u);
            texture->SetPixel(x, y, glm::vec4(glm::clamp(shade, 0.0f, 1.0f), color.a * coverage));
        }
    return sk::ui::Sprite::Create(texture);
}

std::vector<std::shared_ptr<sk::ui::Sprite>> PropellerTurn(int size, const glm::vec4& color) {
    std::vector<std::shared_ptr<sk::ui::Sprite>> frames;
    for (int i = 0; i < 6; ++i) frames.push_back(Propeller(size, i * 30.0f, color));
    return frames;
}

std::shared_ptr<sk::ui::Sprite> Lamp(int size, const glm::vec4& color, bool lit) {
    auto texture = sk::Texture::Create(size, size, glm::u8vec4(0));
    const float r = size * 0.5f;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const float d = glm::length(glm::vec2(x + 0.5f - r, y + 0.5f - r)) / r;
            // The core is solid up to 0.425 of the radius and gone at 0.55. A lit lamp adds a halo
            // falling from 0.6 to 0 at the rim, and the larger wins: at 0.5 the core's 0.4 beats
            // the halo's 0.3.
            const float core = std::clamp((0.55f - d) * 8.0f, 0.0f, 1.0f);
            const float halo = lit ? std::clamp(1.0f - d, 0.0f, 1.0f) * 0.6f : 0.0f;
            const glm::vec3 c = glm::vec3(color) * (lit ? 1.0f : 0.3f);
            texture->SetPixel(x, y,
                              glm::vec4(glm::clamp(c + glm::vec3(core * (lit ? 0.5f : 0.0f)), 0.0f, 1.0f),
                                        std::max(core, halo)));
        }
    return sk::ui::Sprite::Create(texture);
}

}  // namespace scenes::art
