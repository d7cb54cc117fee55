/*
 * Holds a picture in memory beside its GPU state and counts its changes in version_. Each way of
 * changing the pixels goes through SetPixel or SetPixels, which bump that count, and UniformColor
 * compares it with the version it last scanned to know whether its stored answer still holds.
 */
#include "platform/render/Texture.h"

#include <algorithm>
#include <cmath>

#include "platform/render/PictureDecode.h"
#include "platform/render/gl/GpuResources.h"

namespace sk {
namespace {
uint8_t ToByte(float v) {
    // Clamping first makes out-of-range colours saturate instead of wrapping in the byte; 0.5
    // scales to 127.5 and rounds to 128.
    return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}
}  // namespace

Texture::Texture(Image image) : image_(std::move(image)), gpu_(std::make_unique<gl::GpuTexture>()) {}

Texture::~Texture() {
    // Runs before the members are destroyed, so the GPU state is still there to be released.
    gl::Release(*gpu_);
}

std::shared_ptr<Texture> Texture::Create(int width, int height, const glm::u8vec4& fill) {
    return std::make_shared<Texture>(Image(width, height, fill));
}

std::shared_ptr<Texture> Texture::FromImage(Image image) {
    return std::make_shared<Texture>(std::move(image));
}

Result<std::shared_ptr<Texture>> Texture::FromEncoded(const uint8_t* bytes, size_t size) {
    Result<Image> image = DecodeImage(bytes, size);
    if (!image) return Fail(image.Error());
    return FromImage(std::move(*image));
}

Result<std::shared_ptr<Texture>> Texture::FromEncoded(const std::vector<uint8_t>& bytes) {
    return FromEncoded(bytes.data(), bytes.size());
}

const std::shared_ptr<Texture>& Texture::White() {
    // Built on the first call and then shared by all callers, so painting on it would change it
    // for each of them.
    static const std::shared_ptr<Texture> white = Create(1, 1, glm::u8vec4(255));
    return white;
}

glm::vec4 Texture::GetPixel(int x, int y) const {
    return glm::vec4(image_.At(x, y)) / 255.0f;
}

std::optional<glm::u8vec4> Texture::UniformColor() const {
    // An empty answer is remembered too: a picture of several colours is not scanned again until
    // its version moves.
    if (uniformVersion_ == version_) return uniform_;
    uniformVersion_ = version_;
    uniform_.reset();
    if (image_.Empty()) {
        uniform_ = glm::u8vec4(255);
        return uniform_;
    }
    // Compares each later pixel with the first, all four channels; the first difference returns
    // the optional that was reset above. A 1 x 1 picture has nothing to compare and counts as
    // uniform.
    const std::vector<uint8_t>& px = image_.rgba;
    // Most pictures differ within their first row, so the scan is short unless the texture is a fill.
    for (size_t i = 4; i < px.size(); i += 4)
        if (!std::equal(px.begin(), px.begin() + 4, px.begin() + static_cast<std::ptrdiff_t>(i)))
            return uniform_;
    uniform_ = glm::u8vec4(px[0], px[1], px[2], px[3]);
    return uniform_;
}

void Texture::SetPixel(int x, int y, const glm::vec4& c) {
    image_.Set(x, y, {ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a)});
    ++version_;
}

void Texture::SetPixels(Image image) {
    image_ = std::move(image);
    ++version_;
}

Status Texture::LoadEncoded(const uint8_t* bytes, size_t size) {
    // Decodes into a separate image, so a failure leaves the old pixels and the version as they
    // were.
    Result<Image> image = DecodeImage(bytes, size);
    if (!image) return Fail(image.Error());
    SetPixels(std::move(*image));
    return Success();
}

std::shared_ptr<Texture> Texture::ReadableCopy() const {
    // Passing image_ by value copies the pixels; the new texture starts with its own GPU state and
    // version count.
    std::shared_ptr<Texture> copy = FromImage(image_);
    copy->filter = filter;
    copy->wrap = wrap;
    copy->name = name;
    return copy;
}

}  // namespace sk
