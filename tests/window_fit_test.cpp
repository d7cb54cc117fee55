#include <gtest/gtest.h>

#include "platform/render/WindowFit.h"

namespace {

TEST(WindowFit, AWindowTooBigForTheDisplayShrinksKeepingItsProportions) {
    const struct {
        sk::WindowSize wanted, usable, expected;
    } cases[] = {
        {{1280, 800}, {1920, 1040}, {1280, 800}},  // fits: as asked
        {{1280, 800}, {1366, 728}, {1100, 688}},   // a 768-line laptop less its panel
        {{1280, 800}, {1280, 720}, {1088, 680}},   // a 720-line screen: all of it on screen, 16:10 kept
        {{1280, 800}, {1024, 1400}, {1024, 640}},  // too narrow
        {{1280, 800}, {0, 0}, {1280, 800}},        // no display information: as asked
    };
    for (const auto& c : cases) {
        const sk::WindowSize got = sk::FitWindowSize(c.wanted, c.usable);
        EXPECT_EQ(got.width, c.expected.width) << c.usable.width << "x" << c.usable.height;
        EXPECT_EQ(got.height, c.expected.height) << c.usable.width << "x" << c.usable.height;
    }
}

}  // namespace
