// The pixels where the plane's shadow can fall on a receiver: drawn with the shadow's lookup there and
// without it around, so the box must hold every pixel the shadow darkens and the bands must tile the rest.
#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/render/gl/ShadowPass.h"

namespace {

using sk::gl::PixelBox;

const PixelBox kCamera{0, 0, 1280, 720};

// Looking from `eye` at `target` with a 60 degree view, as the chase camera does.
glm::mat4 ViewProj(const glm::vec3& eye, const glm::vec3& target) {
    return glm::perspective(glm::radians(60.0f), 1280.0f / 720.0f, 0.3f, 3000.0f) *
           glm::lookAt(eye, target, glm::vec3(0, 1, 0));
}

// Where a world point lands in window pixels.
glm::vec2 Pixel(const glm::mat4& viewProj, const glm::vec3& world) {
    const glm::vec4 clip = viewProj * glm::vec4(world, 1.0f);
    return (glm::vec2(clip) / clip.w * 0.5f + 0.5f) * glm::vec2(1280, 720);
}

bool Holds(const PixelBox& b, const glm::vec2& p) {
    return p.x >= b.x && p.x <= b.x + b.width && p.y >= b.y && p.y <= b.y + b.height;
}

// A plane 40 m over flat ground at height 0, the sun high and to one side.
const glm::vec3 kSunTravel = glm::normalize(glm::vec3(0.4f, -1.0f, 0.3f));
const glm::vec3 kPlane(0, 40, 0);
const sk::gl::ShadowView kShadow = sk::gl::FrameShadow(kSunTravel, kPlane, 6.0f);

// The shadow's centre: the plane carried down the sun's path to the ground.
const glm::vec3 kOnGround = kPlane + kSunTravel * (kPlane.y / -kSunTravel.y);

// Which receivers take the shadow, and so are drawn a second time: only a box the shadow reaches, not every
// ground tile whose bounding sphere does. The noon sun, so the map's sides run along the tiles' edges.
TEST(ShadowReach, TakesTheTileUnderTheShadowAndNotItsNeighbours) {
    const sk::gl::ShadowView noon = sk::gl::FrameShadow(glm::vec3(0, -1, 0), kPlane, 6.0f);
    const sk::Bounds tile{glm::vec3(64.0f, 5.0f, 64.0f), glm::vec3(64.0f, 5.0f, 64.0f)};  // 128 m square
    struct Case {
        const char* what;
        glm::vec3 corner;  // the tile's lowest corner; the shadow falls round (0, 0, 0)
        bool reaches;
    };
    const Case cases[] = {
        {"under the shadow", {-64.0f, 0.0f, -64.0f}, true},
        {"the shadow at its edge", {-127.0f, 0.0f, -64.0f}, true},
        {"beside it, its sphere over the shadow", {20.0f, 0.0f, -64.0f}, false},
        {"far off", {500.0f, 0.0f, -64.0f}, false},
        {"deep under the ground, past the shadow's reach", {-64.0f, -400.0f, -64.0f}, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(sk::gl::Reaches(noon, glm::translate(glm::mat4(1.0f), c.corner), tile), c.reaches)
            << c.what;
    EXPECT_FALSE(sk::gl::Reaches({}, glm::mat4(1.0f), tile)) << "no shadow this frame";
}

TEST(ShadowPixels, HoldTheShadowOnTheGroundAndLittleElse) {
    const glm::mat4 viewProj = ViewProj(kPlane + glm::vec3(0, 6, -25), kOnGround);
    const PixelBox box = sk::gl::ShadowPixels(kShadow, viewProj, kCamera, -0.5f, 0.5f);
    ASSERT_FALSE(box.Empty());
    // Its centre and its rim (the casters' sphere is 6 m across each way).
    const glm::vec3 onGround = kOnGround;
    EXPECT_TRUE(Holds(box, Pixel(viewProj, onGround)));
    for (const glm::vec3 rim :
         {glm::vec3(6, 0, 0), glm::vec3(-6, 0, 0), glm::vec3(0, 0, 6), glm::vec3(0, 0, -6)})
        EXPECT_TRUE(Holds(box, Pixel(viewProj, onGround + rim)));
    EXPECT_LT(box.width * box.height, kCamera.width * kCamera.height / 4)
        << "most of the ground is left alone";
}

TEST(ShadowPixels, AreNoneWhereNothingCanBeDarkened) {
    const glm::mat4 lookingAtIt = ViewProj(kPlane + glm::vec3(0, 6, -25), kOnGround);
    const glm::mat4 lookingAway = ViewProj(kPlane + glm::vec3(0, 6, -25), kPlane + glm::vec3(0, 20, -90));
    const struct {
        const char* what;
        glm::mat4 viewProj;
        float low, high;
    } cases[] = {{"a receiver above the casters and their map", lookingAtIt, 300.0f, 310.0f},
                 {"a receiver far below the shadow's reach", lookingAtIt, -500.0f, -400.0f},
                 {"a camera looking away", lookingAway, -0.5f, 0.5f},
                 {"heights given the wrong way round", lookingAtIt, 0.5f, -0.5f}};
    for (const auto& c : cases)
        EXPECT_TRUE(sk::gl::ShadowPixels(kShadow, c.viewProj, kCamera, c.low, c.high).Empty()) << c.what;
    EXPECT_TRUE(sk::gl::ShadowPixels({}, lookingAtIt, kCamera, -0.5f, 0.5f).Empty())
        << "no shadow this frame";
}

TEST(ShadowPixels, AreTheWholeViewWhenTheShadowReachesBehindTheEye) {
    const glm::mat4 insideIt = ViewProj(kPlane + glm::vec3(0, -10, 0), kPlane + glm::vec3(0, -10, 50));
    EXPECT_EQ(sk::gl::ShadowPixels(kShadow, insideIt, kCamera, -100.0f, 100.0f), kCamera);
}

TEST(ShadowPixels, AroundTilesTheRestOfTheView) {
    const PixelBox camera{10, 20, 300, 200};
    for (const PixelBox inner : {PixelBox{50, 60, 40, 30}, PixelBox{10, 20, 5, 200},
                                 PixelBox{10, 20, 300, 200}, PixelBox{300, 210, 10, 10}}) {
        int area = inner.width * inner.height;
        for (const PixelBox& band : sk::gl::Around(camera, inner)) {
            if (band.Empty()) continue;
            area += band.width * band.height;
            EXPECT_TRUE(band.x >= camera.x && band.y >= camera.y &&
                        band.x + band.width <= camera.x + camera.width &&
                        band.y + band.height <= camera.y + camera.height);
            const bool apart = band.x >= inner.x + inner.width || band.x + band.width <= inner.x ||
                               band.y >= inner.y + inner.height || band.y + band.height <= inner.y;
            EXPECT_TRUE(apart) << "a band overlaps the inner box";
        }
        EXPECT_EQ(area, camera.width * camera.height);
    }
}

}  // namespace
