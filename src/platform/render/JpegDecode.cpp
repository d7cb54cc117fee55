// libjpeg reports errors through error_exit, which must not return; ours longjmps. The jumps land in the
// small functions that call setjmp, and everything between them and libjpeg is plain data: no object
// with a destructor lives in a frame a jump can skip, and the caller always ends with
// jpeg_destroy_decompress, which frees whatever the decoder had allocated.
#include <cstdio>  // jpeglib.h needs FILE and size_t first

#include <jpeglib.h>

#include <csetjmp>
#include <string>

#include "platform/render/PictureCodecs.h"
#include "platform/render/PictureDecode.h"

namespace sk::picture {
namespace {

// A progressive file may split its data into any number of scans, and each costs a pass over the whole
// picture; real encoders write about ten.
constexpr int kMaxScans = 100;
// Progressive and multi-pass decoding keep the whole picture's coefficients; a 4096 x 4096 colour picture
// needs about 100 MiB of them.
constexpr long kMaxMemory = 256L << 20;

struct JpegJob {
    jpeg_decompress_struct info;
    jpeg_error_mgr errors;
    jpeg_progress_mgr progress;
    std::jmp_buf escape;
    char error[JMSG_LENGTH_MAX];
};

JpegJob& JobOf(j_common_ptr info) {
    return *static_cast<JpegJob*>(info->client_data);
}

[[noreturn]] void OnError(j_common_ptr info) {
    JpegJob& job = JobOf(info);
    info->err->format_message(info, job.error);
    std::longjmp(job.escape, 1);
}

// A warning means the data is corrupt (it ends early, a marker is damaged) and libjpeg would paint the
// rest grey. A picture from outside that is damaged is refused instead.
void OnMessage(j_common_ptr info, int level) {
    if (level < 0) OnError(info);
}

void OnProgress(j_common_ptr info) {
    JpegJob& job = JobOf(info);
    if (job.info.input_scan_number <= kMaxScans) return;
    std::snprintf(job.error, sizeof job.error, "more than %d scans", kMaxScans);
    std::longjmp(job.escape, 1);
}

bool ReadHeader(JpegJob& job, const uint8_t* bytes, size_t size) {
    if (setjmp(job.escape)) return false;
    jpeg_create_decompress(&job.info);
    job.info.client_data = &job;
    job.info.mem->max_memory_to_use = kMaxMemory;
    job.progress.progress_monitor = OnProgress;
    job.info.progress = &job.progress;
    jpeg_mem_src(&job.info, bytes, static_cast<unsigned long>(size));
    jpeg_read_header(&job.info, TRUE);
    return true;
}

bool Start(JpegJob& job) {
    if (setjmp(job.escape)) return false;
    job.info.out_color_space = JCS_EXT_RGBA;  // grey and colour alike; CMYK files are refused here
    jpeg_start_decompress(&job.info);
    return true;
}

bool ReadRows(JpegJob& job, Image& image) {
    if (setjmp(job.escape)) return false;
    const size_t row = size_t(image.width) * 4;
    // Files keep the top row first, images the bottom row.
    while (job.info.output_scanline < job.info.output_height) {
        JSAMPROW out = &image.rgba[(job.info.output_height - 1 - job.info.output_scanline) * row];
        jpeg_read_scanlines(&job.info, &out, 1);
    }
    return true;
}

Result<Image> Decode(JpegJob& job, const uint8_t* bytes, size_t size) {
    if (!ReadHeader(job, bytes, size)) return Fail(std::string("bad JPEG picture: ") + job.error);
    if (Status check = CheckSize(job.info.image_width, job.info.image_height); !check)
        return Fail(check.Error());
    if (!Start(job)) return Fail(std::string("bad JPEG picture: ") + job.error);
    if (job.info.output_width != job.info.image_width || job.info.output_height != job.info.image_height ||
        job.info.output_components != 4)
        return Fail("bad JPEG picture: its pixels do not convert to 8-bit RGBA");
    Image image = Blank(job.info.output_width, job.info.output_height);
    if (!ReadRows(job, image)) return Fail(std::string("bad JPEG picture: ") + job.error);
    return image;
}

}  // namespace

Result<Image> DecodeJpeg(const uint8_t* bytes, size_t size) {
    JpegJob job{};  // zeroed, so destroying it is safe even when creation never ran
    job.info.err = jpeg_std_error(&job.errors);
    job.errors.error_exit = OnError;
    job.errors.emit_message = OnMessage;
    job.info.client_data = &job;
    Result<Image> image = Decode(job, bytes, size);
    jpeg_destroy_decompress(&job.info);
    return image;
}

}  // namespace sk::picture
