/*
 * Turns raw samples into PNG and JPEG files in memory, for tests that decode pictures. A PNG is
 * written by hand: ScanLines packs the pixels row by row, Stored wraps them in an uncompressed
 * zlib stream, and PutChunk frames each part with its length and checksum. JPEG goes through
 * libjpeg. SeedPictures runs both encoders over small pictures that differ in depth, colour type
 * and layout.
 */
#include "support/PictureSamples.h"

#include <cstdio>  // jpeglib.h needs FILE and size_t first

#include <jpeglib.h>

#include <algorithm>
#include <array>
#include <cstdlib>

namespace test {
namespace {

// Samples per pixel; a palette pixel is a single index, whatever colours the palette holds.
int Channels(PngColour colour) {
    switch (colour) {
        case Grey:
        case Palette:
            return 1;
        case GreyAlpha:
            return 2;
        case Rgb:
            return 3;
        case Rgba:
            return 4;
    }
    return 1;
}

// Highest byte first, as PNG and the zlib checksum want it: 0x01020304 becomes 01 02 03 04.
void PutU32(std::vector<uint8_t>& out, uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(uint8_t(v >> shift));
}

uint32_t Crc32(const uint8_t* bytes, size_t size) {
    // Built once, on the first call: entry n is the result of pushing the byte n through eight
    // single-bit steps, so the loop below handles a whole byte per lookup.
    static const std::array<uint32_t, 256> table = [] {
        std::array<uint32_t, 256> t{};
        for (uint32_t n = 0; n < 256; ++n) {
            uint32_t c = n;
            for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[n] = c;
        }
        return t;
    }();
    uint32_t c = 0xFFFFFFFFu;
    for (size_t i = 0; i < size; ++i) c = table[(c ^ bytes[i]) & 0xFF] ^ (c >> 8);
    return c ^ 0xFFFFFFFFu;
}

// The length counts the data alone, while the checksum covers the type and the data. An empty IEND
// therefore has length 0 but still a checksum over its four letters. `type` must have at least
// four characters.
void PutChunk(std::vector<uint8_t>& out, const char* type, const std::vector<uint8_t>& data) {
    PutU32(out, uint32_t(data.size()));
    const size_t start = out.size();
    out.insert(out.end(), type, type + 4);
    out.insert(out.end(), data.begin(), data.end());
    PutU32(out, Crc32(&out[start], out.size() - start));
}

// A zlib stream of stored (uncompressed) blocks.
std::vector<uint8_t> Stored(const std::vector<uint8_t>& raw) {
    // The zlib header: deflate, with the second byte chosen so that 0x7801 is a multiple of 31, as
    // the format demands.
    std::vector<uint8_t> out = {0x78, 0x01};
    size_t at = 0;
    // The body runs at least once, so empty input still yields the final block a stream must have.
    do {
        const size_t n = std::min<size_t>(raw.size() - at, 65535);
        // The flag marks the last block. 70000 bytes make a block of 65535 with flag 0, then one
        // of 4465 with flag 1.
        out.push_back(at + n == raw.size() ? 1 : 0);
        // The length and its complement go low byte first, unlike PNG's own numbers: 5 is written
        // 05 00 FA FF.
        out.push_back(uint8_t(n));
        out.push_back(uint8_t(n >> 8));
        out.push_back(uint8_t(~n));
        out.push_back(uint8_t(~n >> 8));
        out.insert(out.end(), raw.begin() + long(at), raw.begin() + long(at + n));
        at += n;
    } while (at < raw.size());
    // The Adler-32 checksum of the raw bytes, not of the blocks. A single byte 1 makes both sums
    // 2, stored as 00 02 00 02.
    uint32_t a = 1, b = 0;
    for (uint8_t v : raw) {
        a = (a + v) % 65521;
        b = (b + a) % 65521;
    }
    PutU32(out, (b << 16) | a);
    return out;
}

// One scan line (filter type 0) of the pixels at x0, x0 + dx, ... of row y.
void PutRow(std::vector<uint8_t>& raw, const PngPicture& p, uint32_t y, uint32_t x0, uint32_t dx) {
    raw.push_back(0);
    const int channels = Channels(p.colour);
    uint32_t bits = 0;
    int used = 0;
    for (uint32_t x = x0; x < p.width; x += dx) {
        for (int c = 0; c < channels; ++c) {
            // Samples lie row by row with a pixel's channels side by side; at() throws when the
            // picture has too few.
            const uint16_t v = p.samples.at((size_t(y) * p.width + x) * channels + c);
            if (p.bitDepth == 16) {
                raw.push_back(uint8_t(v >> 8));
                raw.push_back(uint8_t(v));
            } else if (p.bitDepth == 8) {
                raw.push_back(uint8_t(v));
            } else {
                // The first pixel ends up in the highest bits: 2-bit samples 0, 1, 2, 3 make 0x1B.
                // A sample must fit its depth, or it would spill into its neighbour's bits.
                bits = (bits << p.bitDepth) | v;
                used += p.bitDepth;
                if (used == 8) {
                    raw.push_back(uint8_t(bits));
                    bits = 0;
                    used = 0;
                }
            }
        }
    }
    // Each row ends on a whole byte. Seven 2-bit pixels fill one byte and 6 bits of the next,
    // which are shifted up by 2.
    if (used > 0) raw.push_back(uint8_t(bits << (8 - used)));
}

std::vector<uint8_t> ScanLines(const PngPicture& p) {
    std::vector<uint8_t> raw;
    if (!p.interlaced) {
        for (uint32_t y = 0; y < p.height; ++y) PutRow(raw, p, y, 0, 1);
        return raw;
    }
    struct Pass {
        uint32_t x0, y0, dx, dy;
    };
    // Start and step of the seven passes, which together visit each pixel once. In a 9 x 9 picture
    // the first takes columns 0 and 8 of rows 0 and 8.
    constexpr Pass kAdam7[] = {{0, 0, 8, 8}, {4, 0, 8, 8}, {0, 4, 4, 8}, {2, 0, 4, 4},
                               {0, 2, 2, 4}, {1, 0, 2, 2}, {0, 1, 1, 2}};
    for (const Pass& pass : kAdam7) {
        // PutRow would otherwise still write a filter byte for a row without pixels. A pass that
        // starts below the picture needs no such test, as its loop does not run.
        if (pass.x0 >= p.width) continue;  // an empty pass has no scan lines at all
        for (uint32_t y = pass.y0; y < p.height; y += pass.dy) PutRow(raw, p, y, pass.x0, pass.dx);
    }
    return raw;
}

}  // namespace

std::vector<uint8_t> EncodePng(const PngPicture& p) {
    std::vector<uint8_t> out = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    std::vector<uint8_t> header;
    PutU32(header, p.width);
    PutU32(header, p.height);
    // The colour enumerator is written as it is, so its values must be PNG's colour type codes.
    // The two zeros are the compression and filter methods.
    header.insert(header.end(), {p.bitDepth, uint8_t(p.colour), 0, 0, uint8_t(p.interlaced ? 1 : 0)});
    PutChunk(out, "IHDR", header);
    // The order matters: a palette must come before its transparency, and both before the pixel
    // data.
    if (!p.palette.empty()) PutChunk(out, "PLTE", p.palette);
    if (!p.transparency.empty()) PutChunk(out, "tRNS", p.transparency);
    PutChunk(out, "IDAT", Stored(ScanLines(p)));
    PutChunk(out, "IEND", {});
    return out;
}

std::vector<uint8_t> EncodeJpeg(const JpegPicture& p) {
    // The default error handler exits: every picture made here is valid, so an error is a broken test.
    jpeg_compress_struct info;
    jpeg_error_mgr errors;
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    // With a null buffer libjpeg allocates and grows its own; both variables must live until
    // compression has finished.
    jpeg_mem_dest(&info, &buffer, &size);
    info.image_width = p.width;
    info.image_height = p.height;
    info.input_components = p.grey ? 1 : 3;
    info.in_color_space = p.grey ? JCS_GRAYSCALE : JCS_RGB;
    // The defaults depend on the colour space set above, and they would overwrite the quality and
    // scan settings if called later.
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, p.quality, TRUE);
    if (p.progressive) jpeg_simple_progression(&info);
    // Declared outside the block because libjpeg keeps a pointer to the scans while it compresses.
    std::vector<jpeg_scan_info> scans;
    if (p.scanPerCoefficient) {
        // A colour picture gets 1 + 3 x 63 = 190 scans, a grey one 64. AC scans may hold one
        // component only, hence the loop over components. This list replaces a simple progression
        // set above.
        scans.push_back({info.num_components, {0, 1, 2}, 0, 0, 0, 0});  // every DC coefficient at once
        for (int c = 0; c < info.num_components; ++c)
            for (int k = 1; k < 64; ++k) scans.push_back({1, {c}, k, k, 0, 0});
        info.scan_info = scans.data();
        info.num_scans = int(scans.size());
    }
    jpeg_start_compress(&info, TRUE);
    const size_t row = size_t(p.width) * info.input_components;
    std::vector<JSAMPLE> line(row);
    // jpeg_write_scanlines advances next_scanline, which ends the loop.
    while (info.next_scanline < info.image_height) {
        for (size_t i = 0; i < row; ++i) line[i] = p.samples.at(info.next_scanline * row + i);
        JSAMPROW rows[] = {line.data()};
        jpeg_write_scanlines(&info, rows, 1);
    }
    // Writes out what is still pending and sets the final `buffer` and `size`, so the copy must
    // come after it.
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    std::vector<uint8_t> out(buffer, buffer + size);
    // Destroying the compressor does not release the memory destination's buffer; it came from
    // malloc, so it takes free.
    std::free(buffer);
    return out;
}

std::vector<NamedSample> SeedPictures() {
    // A small gradient, so every channel holds more than one value.
    auto gradient = [](uint32_t w, uint32_t h, int channels, uint32_t max) {
        std::vector<uint16_t> s;
        for (uint32_t y = 0; y < h; ++y)
            for (uint32_t x = 0; x < w; ++x)
                for (int c = 0; c < channels; ++c)
                    s.push_back(uint16_t((x * 37 + y * 11 + c * 71) % (max + 1)));
        return s;
    };
    // The sizes are picked to reach edge cases: 9 x 9 gives all seven interlace passes some
    // pixels, and 7 pixels of 2 bits leave a row's last byte part full.
    std::vector<NamedSample> seeds;
    seeds.push_back({"rgba8.png", EncodePng({.width = 5, .height = 3, .samples = gradient(5, 3, 4, 255)})});
    seeds.push_back({"rgb16_interlaced.png", EncodePng({.width = 9,
                                                        .height = 9,
                                                        .bitDepth = 16,
                                                        .colour = Rgb,
                                                        .interlaced = true,
                                                        .samples = gradient(9, 9, 3, 65535)})});
    seeds.push_back(
        {"grey2.png",
         EncodePng(
             {.width = 7, .height = 2, .bitDepth = 2, .colour = Grey, .samples = gradient(7, 2, 1, 3)})});
    seeds.push_back(
        {"grey_alpha8.png",
         EncodePng({.width = 3, .height = 3, .colour = GreyAlpha, .samples = gradient(3, 3, 2, 255)})});
    // A maximum of 2 keeps the indices within the three palette entries. Only two have a
    // transparency value; PNG treats the third as opaque.
    seeds.push_back({"palette4_trns.png", EncodePng({.width = 6,
                                                     .height = 2,
                                                     .bitDepth = 4,
                                                     .colour = Palette,
                                                     .samples = gradient(6, 2, 1, 2),
                                                     .palette = {255, 0, 0, 0, 255, 0, 0, 0, 255},
                                                     .transparency = {0, 128}})});
    JpegPicture colour{.width = 16, .height = 16};
    // The cast wraps at 256, so sample 37 (259) becomes 3.
    for (uint32_t i = 0; i < 16 * 16 * 3; ++i) colour.samples.push_back(uint8_t(i * 7));
    seeds.push_back({"colour.jpg", EncodeJpeg(colour)});
    // Same samples as before, so the two files differ only in how they are coded.
    colour.progressive = true;
    seeds.push_back({"colour_progressive.jpg", EncodeJpeg(colour)});
    // Neither side is a multiple of 8, so the encoder has to pad its blocks: two across and one
    // down.
    JpegPicture grey{.width = 9, .height = 5, .grey = true};
    for (uint32_t i = 0; i < 9 * 5; ++i) grey.samples.push_back(uint8_t(i * 5));
    seeds.push_back({"grey.jpg", EncodeJpeg(grey)});
    return seeds;
}

}  // namespace test
