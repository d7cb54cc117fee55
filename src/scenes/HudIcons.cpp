/*
 * Draws the display's pictures in code, pixel by pixel, so they need no image files. Each picture
 * function gives Paint a small function that returns the colour at one pixel centre. Shapes are
 * written as distances in pixels, negative inside; std::min joins several into one, Cover turns
 * the result into a soft-edged alpha, and Over stacks the coloured layers from back to front.
 * Nothing is kept between calls, so each call paints a new texture that the caller should hold on
 * to.
 */
#include <algorithm>
#include <cmath>
#include <functional>

#include "scenes/HudArt.h"

namespace scenes::art {
namespace {

using Painter = std::function<glm::vec4(glm::vec2 p)>;

// Paints every pixel from its centre, in pixels from the picture's lower-left corner.
std::shared_ptr<sk::Texture> Paint(int width, int height, const Painter& painter) {
    auto texture = sk::Texture::Create(width, height, glm::u8vec4(0));
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            texture->SetPixel(x, y, glm::clamp(painter({x + 0.5f, y + 0.5f}), 0.0f, 1.0f));
    return texture;
}

// 1 inside, 0 outside, with a one-pixel soft edge; `d` is a signed distance (negative inside).
float Cover(float d) {
    // A point on the edge (d = 0) gets 0.5, half a pixel inside gets 1 and half a pixel outside
    // gets 0. Distances must therefore be in pixels: scaled ones would widen or sharpen the edge.
    return std::clamp(0.5f - d, 0.0f, 1.0f);
}

// Distance from `p` to the nearest point of the line from `a` to `b`. Clamping `t` stops at the
// ends, so subtracting a half thickness gives a bar with round ends. `a` and `b` must differ, as
// their squared distance is the divisor.
float Segment(glm::vec2 p, glm::vec2 a, glm::vec2 b) {
    const glm::vec2 ab = b - a;
    const float t = std::clamp(glm::dot(p - a, ab) / glm::dot(ab, ab), 0.0f, 1.0f);
    return glm::length(p - a - ab * t);
}

// `top` laid over `under`.
glm::vec4 Over(const glm::vec4& under, const glm::vec4& top) {
    const float a = top.a + under.a * (1.0f - top.a);
    // Where both layers are clear there is no colour to weigh, and the division below would be by
    // zero.
    if (a <= 0.0f) return glm::vec4(0.0f);
    // Colours are kept unmultiplied by alpha, hence the division. With both alphas at 0.5 the
    // result has alpha 0.75, and the top colour counts for 0.5 / 0.75, two thirds of the mix.
    return {(glm::vec3(top) * top.a + glm::vec3(under) * under.a * (1.0f - top.a)) / a, a};
}

glm::vec4 WithAlpha(glm::vec3 c, float a) {
    return {c, a};
}

// A round button face: a dark disc with a rim, glowing in `glow` when lit.
glm::vec4 ButtonFace(glm::vec2 q, float r, bool lit, glm::vec3 glow) {
    const float d = glm::length(q);
    const glm::vec3 face = lit ? glow * 0.55f : glm::vec3(0.12f, 0.15f, 0.2f);
    // The disc ends 2 pixels inside the picture and darkens outwards, down to three quarters of
    // its brightness at distance `r`.
    glm::vec4 c = WithAlpha(face * (1.0f - 0.25f * d / r), 0.85f * Cover(d - r + 2.0f));
    // A band 4 pixels wide, from r - 6 to r - 2, so it finishes flush with the disc. These widths
    // are in pixels and do not grow with the button.
    const float rim = Cover(std::abs(d - r + 4.0f) - 2.0f);
    c = Over(c, WithAlpha(lit ? glow : glm::vec3(0.6f, 0.7f, 0.8f), rim));
    return c;
}

}  // namespace

std::shared_ptr<sk::Texture> SpeedDial(int size) {
    const float r = size * 0.5f;
    return Paint(size, size, [r](glm::vec2 p) {
        const glm::vec2 q = p - glm::vec2(r);
        const float d = glm::length(q);
        glm::vec4 c = WithAlpha(glm::vec3(0.06f, 0.08f, 0.12f), 0.8f * Cover(d - r + 1.0f));
        c = Over(c, WithAlpha(glm::vec3(0.7f, 0.8f, 0.9f), Cover(std::abs(d - r + 3.0f) - 1.5f)));
        // Clockwise from straight up, in degrees; the scale runs from -90 (nine o'clock) to 150.
        const float fromUp = glm::degrees(std::atan2(q.x, q.y));
        // Ticks lie between 0.72 and 0.9 of the radius; the minor ones start at 0.8. The two
        // degrees of slack at either end leave room for the first and last tick.
        if (fromUp >= -92.0f && fromUp <= 152.0f && d > r * 0.72f && d < r * 0.9f) {
            // Each tick covers the 2.5 degrees clockwise from its mark, every 20 degrees from -90,
            // and each third one is major: -90, -30, 30, 90 and 150. Adding 360 keeps the argument
            // of fmod positive, and as a multiple of both 20 and 60 it shifts no tick.
            const float step = std::fmod(fromUp + 90.0f + 360.0f, 20.0f);
            const bool major = std::fmod(fromUp + 90.0f + 360.0f, 60.0f) < 2.5f;
            if (step < 2.5f && (major || d > r * 0.8f))
                c = Over(c,
                         WithAlpha(fromUp > 110.0f ? glm::vec3(1.0f, 0.3f, 0.2f) : glm::vec3(0.95f), 1.0f));
        }
        return c;
    });
}

std::shared_ptr<sk::Texture> SpeedNeedle(int width, int height) {
    const glm::vec2 hub(width * 0.5f, 0.0f);
    return Paint(width, height, [hub, width](glm::vec2 p) {
        // Runs from 0 at the hub to 1 at the left edge, which tapers the needle from a half
        // thickness of 5 pixels to about 1.5 at its tip. The hub is the middle of the lower edge,
        // so just the upper half of needle and cap is painted.
        const float along = std::clamp((hub.x - p.x) / (width * 0.5f), 0.0f, 1.0f);
        const float halfThickness = 4.0f * (1.0f - along) + 1.0f;
        const float needle = Cover(Segment(p, hub, {width * 0.06f, 0.0f}) - halfThickness);
        const float cap = Cover(glm::length(p - hub) - 9.0f);
        glm::vec4 c = WithAlpha(glm::vec3(1.0f, 0.35f, 0.15f), needle);
        return Over(c, WithAlpha(glm::vec3(0.85f), cap));
    });
}

std::shared_ptr<sk::Texture> PlaneSymbol(int width, int height) {
    const float w = float(width), h = float(height);
    return Paint(width, height, [w, h](glm::vec2 p) {
        // Ends are fractions of the picture's size, while thicknesses follow the height alone: at
        // 64 x 40 the body is 4.8 pixels to either side of its axis. The nose is at the right.
        const float body = Segment(p, {w * 0.12f, h * 0.5f}, {w * 0.9f, h * 0.5f}) - h * 0.12f;
        const float wing = Segment(p, {w * 0.55f, h * 0.5f}, {w * 0.4f, h * 0.12f}) - h * 0.08f;
        const float tail = Segment(p, {w * 0.16f, h * 0.5f}, {w * 0.08f, h * 0.88f}) - h * 0.08f;
        const float d = std::min({body, wing, tail});
        return WithAlpha(glm::vec3(1.0f, 0.9f, 0.3f), Cover(d));
    });
}

std::shared_ptr<sk::Texture> BrakeButton(int size, bool lit) {
    const float r = size * 0.5f;
    return Paint(size, size, [r, lit](glm::vec2 p) {
        const glm::vec2 q = p - glm::vec2(r);
        glm::vec4 c = ButtonFace(q, r, lit, {1.0f, 0.55f, 0.1f});
        // Taking the absolute value turns a disc into a ring: this one runs from 0.25 to 0.39 of
        // the radius, clear of the pads at 0.55.
        const float disc = std::abs(glm::length(q) - r * 0.32f) - r * 0.07f;
        const float pads = std::min(Segment(q, {-r * 0.55f, -r * 0.3f}, {-r * 0.55f, r * 0.3f}),
                                    Segment(q, {r * 0.55f, -r * 0.3f}, {r * 0.55f, r * 0.3f})) -
                           r * 0.08f;
        return Over(
            c, WithAlpha(lit ? glm::vec3(1.0f, 0.95f, 0.8f) : glm::vec3(0.75f), Cover(std::min(disc, pads))));
    });
}

std::shared_ptr<sk::Texture> GearButton(int size, bool lit) {
    const float r = size * 0.5f;
    return Paint(size, size, [r, lit](glm::vec2 p) {
        const glm::vec2 q = p - glm::vec2(r);
        glm::vec4 c = ButtonFace(q, r, lit, {0.2f, 1.0f, 0.4f});
        const glm::vec2 wheel(0.0f, -r * 0.25f);
        // The tyre is a ring from 0.17 to 0.35 of the radius round a wheel set below the middle.
        // The leg starts at the wheel's centre, so it crosses the gap between hub and tyre on its
        // way up.
        const float tyre = std::abs(glm::length(q - wheel) - r * 0.26f) - r * 0.09f;
        const float leg = Segment(q, wheel, {0.0f, r * 0.55f}) - r * 0.07f;
        const float hub = glm::length(q - wheel) - r * 0.07f;
        return Over(c, WithAlpha(lit ? glm::vec3(0.9f, 1.0f, 0.9f) : glm::vec3(0.75f),
                                 Cover(std::min({tyre, leg, hub}))));
    });
}

std::shared_ptr<sk::Texture> PauseButton(int size) {
    const float r = size * 0.5f;
    return Paint(size, size, [r](glm::vec2 p) {
        const glm::vec2 q = p - glm::vec2(r);
        // The face is unlit, so the white passed as glow has no effect.
        glm::vec4 c = ButtonFace(q, r, false, glm::vec3(1.0f));
        const float bars = std::min(Segment(q, {-r * 0.2f, -r * 0.35f}, {-r * 0.2f, r * 0.35f}),
                                    Segment(q, {r * 0.2f, -r * 0.35f}, {r * 0.2f, r * 0.35f})) -
                           r * 0.1f;
        return Over(c, WithAlpha(glm::vec3(0.95f), Cover(bars)));
    });
}

std::shared_ptr<sk::Texture> RadarDisc(int size) {
    const float r = size * 0.5f;
    return Paint(size, size, [r](glm::vec2 p) {
        const glm::vec2 q = p - glm::vec2(r);
        const float d = glm::length(q);
        glm::vec4 c =
            WithAlpha(glm::vec3(0.03f, 0.16f, 0.1f) + glm::vec3(0.0f, 0.12f, 0.05f) * (1.0f - d / r),
                      0.78f * Cover(d - r + 1.0f));
        const float rings = std::min(std::abs(d - r * 0.33f), std::abs(d - r * 0.66f)) - 0.6f;
        const float cross = std::min(std::abs(q.x), std::abs(q.y)) - 0.5f;
        // Rings and cross stop at r - 4, where the rim painted last begins. The huge distance
        // beyond that makes Cover return 0.
        const float lines = d < r - 4.0f ? std::min(rings, cross) : 1e9f;
        c = Over(c, WithAlpha(glm::vec3(0.3f, 0.9f, 0.5f), 0.45f * Cover(lines)));
        return Over(c, WithAlpha(glm::vec3(0.4f, 1.0f, 0.6f), Cover(std::abs(d - r + 2.5f) - 1.5f)));
    });
}

std::shared_ptr<sk::Texture> RadarBlip(int size, const glm::vec4& color) {
    const float r = size * 0.5f;
    return Paint(size, size, [r, color](glm::vec2 p) {
        const float d = glm::length(p - glm::vec2(r));
        const float core = Cover(d - r * 0.45f);
        const float halo = std::clamp(1.0f - d / r, 0.0f, 1.0f) * 0.5f;
        // The larger of the two wins: a solid core out to 0.45 of the radius, then a halo that
        // fades to nothing at the picture's edge.
        return WithAlpha(glm::vec3(color), color.a * std::max(core, halo));
    });
}

std::shared_ptr<sk::Texture> RadarStar(int size) {
    const float r = size * 0.5f;
    return Paint(size, size, [r](glm::vec2 p) {
        const glm::vec2 q = p - glm::vec2(r);
        const float a = std::atan2(q.y, q.x) + 3.14159265f / 2.0f;
        // Five points: the radius swings between the tips and the notches.
        const float edge = r * (0.55f + 0.4f * std::pow(std::abs(std::cos(a * 2.5f)), 3.0f));
        return WithAlpha(glm::vec3(1.0f, 0.85f, 0.2f), Cover(glm::length(q) - edge * 0.95f));
    });
}

std::shared_ptr<sk::Texture> RadarBoost(int size) {
    const float s = float(size);
    return Paint(size, size, [s](glm::vec2 p) {
        // Two bars meeting at the upper middle form a chevron that points up.
        const float upper = Segment(p, {s * 0.2f, s * 0.35f}, {s * 0.5f, s * 0.75f});
        const float lower = Segment(p, {s * 0.8f, s * 0.35f}, {s * 0.5f, s * 0.75f});
        return WithAlpha(glm::vec3(0.3f, 0.8f, 1.0f), Cover(std::min(upper, lower) - s * 0.09f));
    });
}

std::shared_ptr<sk::Texture> RadarArrow(int size) {
    const float s = float(size);
    return Paint(size, size, [s](glm::vec2 p) {
        // A small triangle standing on the rim at the top of the square.
        const glm::vec2 tip(s * 0.5f, s * 0.99f);
        const float base = s * 0.9f, half = s * 0.055f;
        // Cuts the triangle off flat at its base and tip. All else in the square stays clear, so
        // turning the whole picture about its centre carries the arrow round the rim.
        if (p.y < base || p.y > tip.y) return glm::vec4(0.0f);
        // Shrinks evenly from the base to 0 at the tip: in a 128-pixel picture, from about 7
        // pixels to either side down to 3.5 at half height.
        const float widthHere = half * (tip.y - p.y) / (tip.y - base);
        return WithAlpha(glm::vec3(1.0f, 0.4f, 0.3f), Cover(std::abs(p.x - tip.x) - widthHere));
    });
}

}  // namespace scenes::art
