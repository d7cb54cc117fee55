// libpng reports errors by longjmp. The jumps land in the two small functions that call setjmp, and
// everything between them and libpng is plain data: no object with a destructor lives in a frame a jump
// can skip, and the caller cleans up with png_destroy_read_struct whatever happened.
#include <png.h>

#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "platform/render/PictureCodecs.h"
#include "platform/render/PictureDecode.h"

namespace sk::picture {
namespace {

// Text chunks and colour profiles are the only large allocations libpng makes before the pixels; real
// ones are a few kilobytes.
constexpr png_alloc_size_t kMaxChunkBytes = 1 << 20;

struct PngJob {
    png_structp png = nullptr;
    png_infop info = nullptr;
    const uint8_t* bytes = nullptr;
    size_t size = 0;
    size_t at = 0;
    char error[420] = "";    // room for both messages below
    char warning[200] = "";  // libpng often warns with the details just before it gives up
};

void OnError(png_structp png, png_const_charp message) {
    auto* job = static_cast<PngJob*>(png_get_error_ptr(png));
    if (job->warning[0])
        std::snprintf(job->error, sizeof job->error, "%s (%s)", message, job->warning);
    else
        std::snprintf(job->error, sizeof job->error, "%s", message);
    png_longjmp(png, 1);
}

// A warning alone is about an ancillary chunk libpng has dropped, and the picture is fine; it is kept
// to explain an error that follows.
void OnWarning(png_structp png, png_const_charp message) {
    auto* job = static_cast<PngJob*>(png_get_error_ptr(png));
    std::snprintf(job->warning, sizeof job->warning, "%s", message);
}

void OnRead(png_structp png, png_bytep out, size_t length) {
    auto* job = static_cast<PngJob*>(png_get_io_ptr(png));
    if (length > job->size - job->at) png_error(png, "the data ends early");
    std::memcpy(out, job->bytes + job->at, length);
    job->at += length;
}

// Reads the chunks before the pixels and asks for 8-bit RGBA whatever the file holds.
bool ReadHeader(PngJob& job) {
    if (setjmp(png_jmpbuf(job.png))) return false;
    png_set_read_fn(job.png, &job, OnRead);
    png_set_user_limits(job.png, kMaxPictureSide, kMaxPictureSide);
    png_set_chunk_malloc_max(job.png, kMaxChunkBytes);
    png_read_info(job.png, job.info);
    png_set_expand(job.png);  // palette to RGB, grey under 8 bits to 8, a tRNS key to alpha
    png_set_scale_16(job.png);
    png_set_gray_to_rgb(job.png);
    png_set_add_alpha(job.png, 0xFF, PNG_FILLER_AFTER);  // only where there is no alpha yet
    png_set_interlace_handling(job.png);
    png_read_update_info(job.png, job.info);
    return true;
}

bool ReadRows(PngJob& job, png_bytepp rows) {
    if (setjmp(png_jmpbuf(job.png))) return false;
    png_read_image(job.png, rows);
    return true;
}

Result<Image> Decode(PngJob& job) {
    if (!ReadHeader(job)) return Fail(std::string("bad PNG picture: ") + job.error);
    const uint32_t width = png_get_image_width(job.png, job.info);
    const uint32_t height = png_get_image_height(job.png, job.info);
    if (Status size = CheckSize(width, height); !size) return Fail(size.Error());
    if (png_get_rowbytes(job.png, job.info) != size_t(width) * 4)
        return Fail("bad PNG picture: its pixels do not convert to 8-bit RGBA");
    Image image = Blank(width, height);
    // Files keep the top row first, images the bottom row: point libpng's rows at the flipped ones.
    std::vector<png_bytep> rows(height);
    for (uint32_t y = 0; y < height; ++y) rows[y] = &image.rgba[size_t(height - 1 - y) * width * 4];
    if (!ReadRows(job, rows.data())) return Fail(std::string("bad PNG picture: ") + job.error);
    return image;
}

}  // namespace

Result<Image> DecodePng(const uint8_t* bytes, size_t size) {
    PngJob job;
    job.bytes = bytes;
    job.size = size;
    job.png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &job, OnError, OnWarning);
    if (job.png) job.info = png_create_info_struct(job.png);
    if (!job.info) {
        png_destroy_read_struct(&job.png, nullptr, nullptr);
        return Fail("out of memory for a PNG decoder");
    }
    Result<Image> image = Decode(job);
    png_destroy_read_struct(&job.png, &job.info, nullptr);
    return image;
}

}  // namespace sk::picture
