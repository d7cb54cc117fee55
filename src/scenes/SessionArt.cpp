/*
 * Paints the pictures pixel by pixel into textures that start fully transparent, then wraps each
 * texture in a sprite.
 */
#include "scenes/SessionArt.h"

#include <algorithm>
#include <cmath>

#include "platform/render/Texture.h"

namespace scenes::art {

// A few pixels are enough: all are equal, so stretching shows no difference.
std::shared_ptr<sk::ui::Sprite> Solid(const glm::vec4& color) {
    auto texture = sk::Texture::Create(4, 4, glm::u8vec4(0));
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x) texture->SetPixel(x, y, color);
    return sk::ui::Sprite::Create(texture);
}

std::shared_ptr<sk::ui::Sprite> Arrow(int size, const glm::vec4& color) {
    auto texture = sk::Texture::Create(size, size, glm::u8vec4(0));
    const float s = float(size);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const float u = (x + 0.5f) / s - 0.5f;  // -0.5 .. 0.5 across
            const float v = (y + 0.5f) / s;         // 0 at the bottom, 1 at the tip
            // Head: the upper half narrows to the tip; shaft: a bar below it.
            const float head = v > 0.5f ? 0.5f * (1.0f - v) / 0.5f - std::abs(u) : -1.0f;
            const float shaft = v <= 0.55f && v > 0.05f ? 0.14f - std::abs(u) : -1.0f;
            // Distance to the nearer side edge, measured across and in pixels; negative means
            // outside, and the pixel stays transparent. With size 64 at v = 0.75 the head is 0.25
            // wide each side, so u = 0.2 gives 3.2 and takes the fill, while u = 0.22 gives 1.9
            // and takes the dark outline.
            const float inside = std::max(head, shaft) * s;
            if (inside < 0.0f) continue;
            const glm::vec4 c = inside < 2.5f ? glm::vec4(0.1f, 0.08f, 0.02f, color.a) : color;
            texture->SetPixel(x, y, c);
        }
    return sk::ui::Sprite::Create(texture);
}

std::shared_ptr<sk::ui::Sprite> Phone(int width, int height) {
    auto texture = sk::Texture::Create(width, height, glm::u8vec4(0));
    const glm::vec4 body{0.12f, 0.13f, 0.16f, 1.0f};
    const glm::vec4 screen{0.35f, 0.65f, 0.95f, 1.0f};
    // The unit for the whole layout, at least 2 so that a narrow phone keeps a frame. A 48 by 85
    // phone has a rim of 4: its screen covers x 4 to 43 and y 12 to 76, and the button is centred
    // at y = 6.
    const int rim = std::max(2, width / 10);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const bool inScreen = x >= rim && x < width - rim && y >= 3 * rim && y < height - 2 * rim;
            const float dx = x + 0.5f - width * 0.5f, dy = y + 0.5f - 1.5f * rim;
            const bool button = dx * dx + dy * dy < rim * rim * 0.6f;
            const glm::vec4 c = inScreen ? screen * (0.8f + 0.2f * y / height)
                                : button ? glm::vec4(0.5f)
                                         : body;
            // Alpha is set back to 1 because the screen's shading and the button's grey scale all
            // four channels, which would let the background show through.
            texture->SetPixel(x, y, glm::vec4(glm::vec3(c), 1.0f));
        }
    return sk::ui::Sprite::Create(texture);
}

}  // namespace scenes::art
