// Picture files made by our own code, for the decoder's tests and the fuzz target's seeds. PNGs are put
// together by hand (stored deflate blocks) so a test controls every header field, including ones no
// encoder would write; JPEGs come from libjpeg's encoder.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace test {

enum PngColour : uint8_t { Grey = 0, Rgb = 2, Palette = 3, GreyAlpha = 4, Rgba = 6 };

struct PngPicture {
    uint32_t width = 1;
    uint32_t height = 1;
    uint8_t bitDepth = 8;
    PngColour colour = Rgba;
    bool interlaced = false;
    std::vector<uint16_t> samples{};      // row by row, top row first; one per channel, as the file holds it
    std::vector<uint8_t> palette{};       // PLTE: RGB triples
    std::vector<uint8_t> transparency{};  // tRNS, written as given
};

std::vector<uint8_t> EncodePng(const PngPicture& picture);

struct JpegPicture {
    uint32_t width = 1;
    uint32_t height = 1;
    bool grey = false;
    bool progressive = false;
    bool scanPerCoefficient = false;  // progressive, with each AC coefficient of each colour on its own
    int quality = 95;
    std::vector<uint8_t> samples{};  // top row first: RGB triples, or one grey byte per pixel
};

std::vector<uint8_t> EncodeJpeg(const JpegPicture& picture);

// A few valid files of each kind the decoder reads, named by what they exercise.
struct NamedSample {
    std::string name;
    std::vector<uint8_t> bytes;
};
std::vector<NamedSample> SeedPictures();

}  // namespace test
