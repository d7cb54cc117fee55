/*
 * Paints small pictures pixel by pixel and wraps each in a sprite. Each public function hands
 * Paint a captureless lambda and a pointer to its own parameters; Paint calls the lambda once per
 * pixel and is done before the function returns, so pointing at locals is enough. The lambdas get
 * the pixel's centre in 0..1, with y growing upwards, and most remap it to -1..1 to test it
 * against simple shapes. Sizes are therefore shares of the picture, not pixels.
 */
#include "art/MenuArt.h"

#include <algorithm>
#include <cmath>

#include "platform/render/Texture.h"

namespace art {
namespace {

constexpr float kPi = 3.14159265f;

// Turns a signed distance to an edge into an opacity: 0.5 on the edge, 0 from half a unit outside,
// 1 from half a unit inside. Callers scale by 40, so the soft edge is 0.025 wide in -1..1 space,
// one pixel for an 80-pixel picture.
float Coverage(float distanceInside) {
    return std::clamp(distanceInside + 0.5f, 0.0f, 1.0f);
}

// Distance from p to the segment a-b.
float Segment(glm::vec2 p, glm::vec2 a, glm::vec2 b) {
    // The two ends must differ, as the projection divides by the squared length. Clamping t to the
    // ends is what gives strokes round caps.
    const glm::vec2 ab = b - a;
    const float t = std::clamp(glm::dot(p - a, ab) / glm::dot(ab, ab), 0.0f, 1.0f);
    return glm::length(p - (a + t * ab));
}

// Whether p lies inside the star of outer radius 1 (and inner radius 0.45) centred at the origin.
bool InStar(glm::vec2 p) {
    const float angle = std::atan2(p.x, p.y);  // 0 at the top point
    const float sector = 2.0f * kPi / 5.0f;
    // Folds the circle into five equal sectors. At 90 degrees the remainder is 18, so a is |18 -
    // 36| / 36 = 0.5 and the radius 0.45 + 0.55 * 0.25 = 0.59. Squaring a keeps the star's edges
    // nearly straight; a linear falloff would make them bulge.
    float a = std::fmod(std::abs(angle), sector);
    a = std::abs(a - sector * 0.5f) / (sector * 0.5f);  // 1 at a point, 0 between two
    const float radius = 0.45f + 0.55f * a * a;
    return glm::length(p) <= radius;
}

std::shared_ptr<sk::ui::Sprite> Paint(int width, int height, glm::vec4 (*pixel)(glm::vec2, const void*),
                                      const void* context) {
    // One sample is taken per pixel, so edges are hard unless the pixel function softens them. The
    // clamp lets those functions overshoot 1 when they brighten a colour.
    auto texture = sk::Texture::Create(width, height, glm::u8vec4(0));
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            texture->SetPixel(
                x, y, glm::clamp(pixel({(x + 0.5f) / width, (y + 0.5f) / height}, context), 0.0f, 1.0f));
    return sk::ui::Sprite::Create(texture);
}

}  // namespace

std::shared_ptr<sk::ui::Sprite> MenuSky(int width, int height, float period, bool fadeBelow) {
    struct Look {
        float period;
        bool fade;
    } look{period, fadeBelow};
    return Paint(
        width, height,
        [](glm::vec2 uv, const void* context) {
            const Look& l = *static_cast<const Look*>(context);
            // The period is a share of the width and must not be 0; 0.5 fits the pattern in twice.
            const float x = uv.x / l.period;  // one period of the pattern per unit
            glm::vec3 c = glm::mix(glm::vec3(0.55f, 0.78f, 0.95f), glm::vec3(0.16f, 0.42f, 0.82f), uv.y);
            // Clouds: soft bumps on a few bands, whole waves per period so the pattern repeats.
            float cloud = 0.0f;
            for (int band = 0; band < 3; ++band) {
                const float h = 0.25f + 0.22f * band;
                // The factors 2 + band and 7 + 3 * band must stay whole numbers, or the strip
                // shows a seam where it repeats. The band offsets only shift the phase, so the
                // bands do not line up.
                const float wave = 0.5f + 0.5f * std::sin(x * 2.0f * kPi * (2 + band) + band * 1.7f);
                const float puff = 0.5f + 0.5f * std::sin(x * 2.0f * kPi * (7 + 3 * band) + band);
                const float top = h + 0.05f * wave + 0.025f * puff;
                // A cloud has a crisp top, a softer base fading in from h - 0.06, and thins out
                // where the wave is low. Taking the maximum keeps overlapping bands from adding
                // up.
                cloud = std::max(cloud, std::clamp((top - uv.y) * 40.0f, 0.0f, 1.0f) *
                                            std::clamp((uv.y - (h - 0.06f)) * 25.0f, 0.0f, 1.0f) * wave);
            }
            const float alpha = l.fade ? std::clamp(uv.y / 0.35f, 0.0f, 1.0f) : 1.0f;
            return glm::vec4(glm::mix(c, glm::vec3(1.0f), cloud * 0.85f), alpha);
        },
        &look);
}

std::shared_ptr<sk::ui::Sprite> PlanePicture(int width, int height, const glm::vec4& body) {
    return Paint(
        width, height,
        [](glm::vec2 uv, const void* context) {
            const glm::vec4 color = *static_cast<const glm::vec4*>(context);
            const glm::vec2 p(uv.x * 2.0f - 1.0f, uv.y * 2.0f - 1.0f);
            // Each of these values is positive inside its shape: an ellipse for the fuselage and
            // canopy, a thick round-ended stroke for the wing and tail.
            const float fuselage = 1.0f - glm::length(glm::vec2(p.x / 0.9f, (p.y + 0.05f) / 0.22f));
            const float wing = 0.09f - Segment(p, {-0.15f, -0.1f}, {0.25f, -0.3f});
            const float tail = 0.07f - Segment(p, {-0.8f, 0.0f}, {-0.9f, 0.5f});
            const float canopy = 1.0f - glm::length(glm::vec2((p.x - 0.3f) / 0.22f, (p.y - 0.12f) / 0.14f));
            glm::vec4 c(0.0f);
            // Only the sign counts, so the three shapes merge into one silhouette. The tests below
            // paint over it, which makes their order matter.
            if (std::max({fuselage * 20.0f, wing * 60.0f, tail * 60.0f}) > 0.0f)
                c = glm::vec4(glm::vec3(color) * (0.8f + 0.3f * p.y), 1.0f);
            if (canopy > 0.0f) c = glm::vec4(0.55f, 0.85f, 1.0f, 1.0f);
            if (p.x > 0.9f && p.x < 0.95f && std::abs(p.y + 0.05f) < 0.32f)
                c = glm::vec4(0.8f, 0.8f, 0.85f, 0.7f);  // propeller
            return c;
        },
        &body);
}

std::shared_ptr<sk::ui::Sprite> Speaker(int size, bool on) {
    return Paint(
        size, size,
        [](glm::vec2 uv, const void* context) {
            const bool soundOn = *static_cast<const bool*>(context);
            const glm::vec2 p = uv * 2.0f - 1.0f;
            const glm::vec4 white(1.0f, 1.0f, 1.0f, 1.0f);
            const bool box = p.x > -0.7f && p.x < -0.35f && std::abs(p.y) < 0.22f;
            // The half height grows from 0.22 at the box to 0.7 at the mouth, so the cone joins
            // the box without a step.
            const bool cone = p.x >= -0.35f && p.x < 0.05f && std::abs(p.y) < 0.22f + (p.x + 0.35f) * 1.2f;
            if (box || cone) return white;
            if (soundOn) {
                const float r = glm::length(p - glm::vec2(0.0f, 0.0f));
                // Two arcs of radius 0.42 and 0.7, cut to about 46 degrees either side of the
                // axis.
                const bool arc = p.x > 0.1f && std::abs(std::atan2(p.y, p.x)) < 0.8f &&
                                 (std::abs(r - 0.42f) < 0.06f || std::abs(r - 0.7f) < 0.06f);
                if (arc) return white;
            } else {
                const glm::vec2 q = p - glm::vec2(0.5f, 0.0f);
                if (std::abs(q.y) < 0.32f && std::abs(q.x) < 0.32f &&
                    (std::abs(q.x - q.y) < 0.09f || std::abs(q.x + q.y) < 0.09f))
                    return glm::vec4(1.0f, 0.35f, 0.3f, 1.0f);
            }
            return glm::vec4(0.0f);
        },
        &on);
}

std::shared_ptr<sk::ui::Sprite> Star(int size, bool filled) {
    return Paint(
        size, size,
        [](glm::vec2 uv, const void* context) {
            const bool full = *static_cast<const bool*>(context);
            // Scaling by 1.05 shrinks the star a little, so its points stay clear of the picture's
            // border.
            const glm::vec2 p = (uv * 2.0f - 1.0f) * 1.05f;
            if (!InStar(p)) return glm::vec4(0.0f);
            if (full) return glm::vec4(1.0f, 0.82f, 0.2f, 1.0f);
            // Enlarging p by 1.25 tests against a star 0.8 times the size: inside it is the dim
            // filling, and what remains is the bright rim.
            return InStar(p * 1.25f) ? glm::vec4(0.3f, 0.3f, 0.35f, 0.6f) : glm::vec4(1.0f, 0.9f, 0.6f, 1.0f);
        },
        &filled);
}

std::shared_ptr<sk::ui::Sprite> Spinner(int size, const glm::vec4& color) {
    return Paint(
        size, size,
        [](glm::vec2 uv, const void* context) {
            const glm::vec4 base = *static_cast<const glm::vec4*>(context);
            const glm::vec2 p = uv * 2.0f - 1.0f;
            for (int i = 0; i < 8; ++i) {
                // Dot 0 lies to the right and the rest follow anticlockwise, with opacity rising
                // from 0.25 to 1. Neighbouring centres are about 0.54 apart and the dots 0.32
                // wide, so they never overlap and the first hit can return.
                const float a = i * kPi / 4.0f;
                const glm::vec2 centre(0.7f * std::cos(a), 0.7f * std::sin(a));
                const float inside = 0.16f - glm::length(p - centre);
                if (inside > 0.0f)
                    return glm::vec4(glm::vec3(base),
                                     base.a * (0.25f + 0.75f * i / 7.0f) * Coverage(inside * 40.0f));
            }
            return glm::vec4(0.0f);
        },
        &color);
}

std::shared_ptr<sk::ui::Sprite> Check(int size, const glm::vec4& color) {
    return Paint(
        size, size,
        [](glm::vec2 uv, const void* context) {
            const glm::vec4 c = *static_cast<const glm::vec4*>(context);
            const glm::vec2 p = uv * 2.0f - 1.0f;
            // The nearer of the two strokes decides, which joins them in a rounded corner without
            // doubling the opacity there.
            const float d = std::min(Segment(p, {-0.6f, 0.0f}, {-0.15f, -0.5f}),
                                     Segment(p, {-0.15f, -0.5f}, {0.65f, 0.55f}));
            return glm::vec4(glm::vec3(c), c.a * Coverage((0.14f - d) * 40.0f));
        },
        &color);
}

}  // namespace art
