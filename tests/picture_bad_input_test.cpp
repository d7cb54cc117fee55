// Pictures arrive from the host and from the web, so the decoder meets hostile bytes: every kind of file
// it does not read, broken and oversized ones must be refused in one line, and every layout PNG allows
// must come out as the same 8-bit RGBA, bottom row first.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/render/PictureDecode.h"
#include "support/PictureSamples.h"

namespace {

using test::EncodeJpeg;
using test::EncodePng;
using test::JpegPicture;
using test::PngPicture;
using Bytes = std::vector<uint8_t>;

// Takes the length from the string, not from a terminator, so the samples built with an explicit
// length keep their zero bytes.
Bytes Text(const std::string& s) {
    return {s.begin(), s.end()};
}

// Works on a copy, so one good file can serve several cases. The count to keep must not exceed the
// size, or resize would pad the file with zeros instead of cutting it.
Bytes Cut(Bytes bytes, size_t keep) {
    bytes.resize(keep);
    return bytes;
}

// 16 x 16 pixels: the top half red, the bottom half blue.
JpegPicture TwoColourJpeg() {
    JpegPicture p{.width = 16, .height = 16};
    for (uint32_t y = 0; y < 16; ++y)
        for (uint32_t x = 0; x < 16; ++x)
            p.samples.insert(p.samples.end(), {uint8_t(y < 8 ? 255 : 0), 0, uint8_t(y < 8 ? 0 : 255)});
    return p;
}

// Some RGBA 8-bit samples of any size, each pixel different.
std::vector<uint16_t> Gradient(uint32_t w, uint32_t h) {
    // Pixel 1 is {7, 13, 1, 254}. The values repeat after 256 pixels; the 10 x 9 picture that is
    // compared pixel by pixel stays below that, so a swapped pixel or channel shows.
    std::vector<uint16_t> s;
    for (uint32_t i = 0; i < w * h; ++i)
        s.insert(s.end(),
                 {uint16_t(i * 7 % 256), uint16_t(i * 13 % 256), uint16_t(i % 256), uint16_t(255 - i % 256)});
    return s;
}

// The JPEG's frame header holds the height at +5 and the width at +7 from its marker.
Bytes WithJpegSize(Bytes jpeg, uint16_t width, uint16_t height) {
    // Stops at the first FF C0, the marker of a baseline frame. The bound is written as i + 9 <
    // size, not size - 9, so that a very short file cannot wrap the unsigned subtraction, and the
    // writes up to i + 8 stay inside the buffer.
    for (size_t i = 0; i + 9 < jpeg.size(); ++i) {
        if (jpeg[i] == 0xFF && jpeg[i + 1] == 0xC0) {
            // JPEG stores numbers high byte first: a width of 5000 is 0x1388 and goes in as 0x13,
            // 0x88. The compressed data is left alone, so the header alone makes the claim.
            jpeg[i + 5] = uint8_t(height >> 8);
            jpeg[i + 6] = uint8_t(height);
            jpeg[i + 7] = uint8_t(width >> 8);
            jpeg[i + 8] = uint8_t(width);
            return jpeg;
        }
    }
    // Records the failure but does not stop the test; the file goes back unchanged. A progressive
    // JPEG would end up here, since its frame has another marker.
    ADD_FAILURE() << "no baseline frame header";
    return jpeg;
}

// The bad files are mostly made from one good PNG and one good JPEG by a single change, so that
// the change is what the decoder has to object to.
TEST(PictureDecode, RefusesWhatItShouldNotReadInOneLine) {
    const Bytes png = EncodePng({.width = 16, .height = 16, .samples = Gradient(16, 16)});
    const Bytes jpeg = EncodeJpeg(TwoColourJpeg());
    Bytes badCrc = png;
    // The signature takes 8 bytes, the chunk's length and type 4 each and the header data 13, so
    // the checksum starts at byte 29. The width, height and format before it stay valid.
    badCrc[29] ^= 0x01;  // the header chunk's checksum
    Bytes renamed = png;
    // Byte 1 is the P of the signature; everything after the signature is still a proper PNG.
    renamed[1] = 'Q';
    // One byte over the limit, with a complete PNG at the front. A decoder that skipped the size
    // check would find a good picture there, so only the size can be the reason to refuse it.
    Bytes huge(sk::kMaxPictureBytes + 1, 0);
    std::copy(png.begin(), png.end(), huge.begin());

    // Each message fragment tells the reasons for refusal apart: 4097 is one over the limit of
    // 4096, a JPEG that claims 5000 x 3000 is judged by its header, and the text samples are image
    // formats other than the two that are read.
    struct Case {
        const char* name;
        Bytes bytes;
        const char* says;  // part of the message
    } const cases[] = {
        {"nothing", {}, "no picture data"},
        {"PNG cut in its pixel data", Cut(png, png.size() / 2), "bad PNG"},
        {"PNG signature alone", Cut(png, 8), "bad PNG"},
        {"PNG with a broken header checksum", badCrc, "bad PNG"},
        {"PNG with a wrong signature", renamed, "not a PNG or JPEG"},
        {"JPEG cut in its scan", Cut(jpeg, jpeg.size() / 2), "bad JPEG"},
        {"JPEG start marker alone", Cut(jpeg, 3), "bad JPEG"},
        {"16-bit PNM", Text(std::string("P6\n1 1\n65535\n") + std::string(6, '\xff')), "not a PNG or JPEG"},
        {"BMP of width zero", Text(std::string("BM") + std::string(52, '\0')), "not a PNG or JPEG"},
        {"GIF", Text(std::string("GIF89a\x01\x00\x01\x00\x00\x00\x00;", 14)), "not a PNG or JPEG"},
        {"PNG of width zero", EncodePng({.width = 0, .height = 1}), "zero"},
        {"PNG of height zero", EncodePng({.width = 1, .height = 0}), "zero"},
        {"JPEG of width zero", WithJpegSize(jpeg, 0, 16), "bad JPEG"},
        {"PNG one pixel too wide", EncodePng({.width = 4097, .height = 1, .samples = Gradient(4097, 1)}),
         "limit"},
        {"PNG far too tall", EncodePng({.width = 1, .height = 100000, .samples = Gradient(1, 100000)}),
         "limit"},
        {"JPEG one pixel too wide",
         EncodeJpeg({.width = 4097, .height = 8, .samples = Bytes(4097 * 8 * 3, 90)}),
         "over the limit of 4096 x 4096"},
        {"JPEG claiming 5000 x 3000", WithJpegSize(jpeg, 5000, 3000), "over the limit of 4096 x 4096"},
        {"JPEG of 190 scans",
         EncodeJpeg(
             {.width = 16, .height = 16, .scanPerCoefficient = true, .samples = TwoColourJpeg().samples}),
         "more than 100 scans"},
        {"palette PNG without a palette",
         EncodePng({.width = 2, .height = 1, .colour = test::Palette, .samples = {0, 0}}), "bad PNG"},
        {"more bytes than the limit", huge, "over the limit"},
    };
    for (const Case& c : cases) {
        const sk::Result<sk::Image> image = sk::DecodeImage(c.bytes.data(), c.bytes.size());
        // Ends the test at the first file that is wrongly accepted, because the checks below read
        // an error that only a refused file has.
        ASSERT_FALSE(image.Ok()) << c.name;
        EXPECT_NE(image.Error().find(c.says), std::string::npos) << c.name << ": " << image.Error();
        EXPECT_EQ(image.Error().find('\n'), std::string::npos) << c.name << ": " << image.Error();
    }
}

// One table runs through one loop: encode the layout, decode it and compare with pixels written
// out by hand. The PNGs differ in depth, colour type, interlacing and transparency, but the
// expected side has a single form.
TEST(PictureDecode, EveryPngLayoutBecomesTheSameRgba) {
    using Pixels = std::vector<glm::u8vec4>;  // top row first, as the file holds them
    Pixels gradient;
    // Neither 10 nor 9 is a multiple of 8, the size of PNG's interlacing pattern, so the passes
    // end in partial blocks.
    const std::vector<uint16_t> samples = Gradient(10, 9);
    for (size_t i = 0; i < samples.size(); i += 4)
        gradient.emplace_back(samples[i], samples[i + 1], samples[i + 2], samples[i + 3]);

    // Some values are chosen to expose shortcuts. 0xFF00 must give 254 and 0x00FF must give 1,
    // where keeping just the high byte would give 255 and 0. Transparent keys are stored as two
    // bytes per channel, so {0, 50} means grey 50. The palette's alpha list is shorter than the
    // palette, and the entry without alpha becomes 255.
    struct Case {
        const char* name;
        PngPicture png;
        Pixels expected;
    } const cases[] = {
        {"RGBA",
         {.width = 2, .height = 2, .samples = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16}},
         {{1, 2, 3, 4}, {5, 6, 7, 8}, {9, 10, 11, 12}, {13, 14, 15, 16}}},
        {"RGBA interlaced", {.width = 10, .height = 9, .interlaced = true, .samples = samples}, gradient},
        // 16-bit samples scale to v * 255 / 65535, rounded.
        {"16-bit RGB",
         {.width = 2,
          .height = 1,
          .bitDepth = 16,
          .colour = test::Rgb,
          .samples = {0xFFFF, 0x8080, 0x0000, 0x1234, 0xFF00, 0x00FF}},
         {{255, 128, 0, 255}, {18, 254, 1, 255}}},
        {"16-bit grey with alpha",
         {.width = 1,
          .height = 2,
          .bitDepth = 16,
          .colour = test::GreyAlpha,
          .samples = {0x8080, 0xFFFF, 0, 0x8080}},
         {{128, 128, 128, 255}, {0, 0, 0, 128}}},
        {"grey with alpha",
         {.width = 2, .height = 1, .colour = test::GreyAlpha, .samples = {10, 200, 255, 0}},
         {{10, 10, 10, 200}, {255, 255, 255, 0}}},
        {"1-bit grey",
         {.width = 3, .height = 1, .bitDepth = 1, .colour = test::Grey, .samples = {1, 0, 1}},
         {{255, 255, 255, 255}, {0, 0, 0, 255}, {255, 255, 255, 255}}},
        {"grey with a transparent key",
         {.width = 2, .height = 1, .colour = test::Grey, .samples = {50, 51}, .transparency = {0, 50}},
         {{50, 50, 50, 0}, {51, 51, 51, 255}}},
        {"RGB with a transparent key",
         {.width = 2,
          .height = 1,
          .colour = test::Rgb,
          .samples = {1, 2, 3, 1, 2, 4},
          .transparency = {0, 1, 0, 2, 0, 3}},
         {{1, 2, 3, 0}, {1, 2, 4, 255}}},
        {"2-bit palette with alpha for some entries",
         {.width = 3,
          .height = 1,
          .bitDepth = 2,
          .colour = test::Palette,
          .samples = {0, 1, 2},
          .palette = {255, 0, 0, 0, 255, 0, 0, 0, 255},
          .transparency = {0, 128}},
         {{255, 0, 0, 0}, {0, 255, 0, 128}, {0, 0, 255, 255}}},
    };
    for (const Case& c : cases) {
        const Bytes bytes = EncodePng(c.png);
        const sk::Result<sk::Image> image = sk::DecodeImage(bytes.data(), bytes.size());
        ASSERT_TRUE(image.Ok()) << c.name << ": " << image.Error();
        ASSERT_EQ(image->width, int(c.png.width)) << c.name;
        ASSERT_EQ(image->height, int(c.png.height)) << c.name;
        // Here y counts from the top, as the expected pixels do, while At counts rows from the
        // bottom. In a picture of height 2, y = 0 reads row 1.
        for (int y = 0; y < image->height; ++y)
            for (int x = 0; x < image->width; ++x)
                EXPECT_EQ(image->At(x, image->height - 1 - y), c.expected[size_t(y * image->width + x)])
                    << c.name << " at column " << x << ", row " << y << " from the top";
    }
}

// JPEG is lossy, so colours are compared with a margin of 12 per channel. A picture decoded upside
// down would swap red and blue and miss by far more than that.
TEST(PictureDecode, JpegsComeOutRgbaBottomRowFirst) {
    JpegPicture progressive = TwoColourJpeg();
    progressive.progressive = true;
    // One sample per pixel, 64 for 8 x 8. The decoder must repeat the grey value in red, green and
    // blue.
    JpegPicture grey{.width = 8, .height = 8, .grey = true, .samples = Bytes(64, 100)};
    struct Case {
        const char* name;
        JpegPicture jpeg;
        glm::ivec3 top, bottom;
    } const cases[] = {
        {"baseline colour", TwoColourJpeg(), {255, 0, 0}, {0, 0, 255}},
        {"progressive colour", progressive, {255, 0, 0}, {0, 0, 255}},
        {"grey", grey, {100, 100, 100}, {100, 100, 100}},
    };
    for (const Case& c : cases) {
        const Bytes bytes = EncodeJpeg(c.jpeg);
        const sk::Result<sk::Image> image = sk::DecodeImage(bytes.data(), bytes.size());
        ASSERT_TRUE(image.Ok()) << c.name << ": " << image.Error();
        ASSERT_EQ(image->width, int(c.jpeg.width)) << c.name;
        ASSERT_EQ(image->height, int(c.jpeg.height)) << c.name;
        const int middle = image->width / 2;
        // Samples one row in from the top and bottom edges, rows 14 and 1 of 16, well away from
        // the border between red and blue at row 8, where compression may blend the colours.
        const glm::u8vec4 top = image->At(middle, image->height - 2);
        const glm::u8vec4 bottom = image->At(middle, 1);
        for (int i = 0; i < 3; ++i) {
            EXPECT_NEAR(top[i], c.top[i], 12) << c.name << " top, channel " << i;
            EXPECT_NEAR(bottom[i], c.bottom[i], 12) << c.name << " bottom, channel " << i;
        }
        // JPEG carries no alpha, so the decoder fills it in, and the value must be exact rather
        // than near.
        EXPECT_EQ(top.a, 255) << c.name;
        EXPECT_EQ(bottom.a, 255) << c.name;
    }
}

}  // namespace
