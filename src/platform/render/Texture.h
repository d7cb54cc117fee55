// A picture the renderer can sample: RGBA8 pixels kept in memory (bottom row first, see Image.h) and
// uploaded to the GPU when first drawn or after a change. Shared: materials and UI images hold
// std::shared_ptr<Texture>.
//
//   auto tex = sk::Texture::FromEncoded(pngBytes);        // a Result: the one-line reason when it fails
//   auto copy = (*tex)->ReadableCopy();                   // its own pixels, to change freely
#pragma once
#include <glm/glm.hpp>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Result.h"
#include "platform/render/Image.h"

namespace sk {

namespace gl {
struct GpuTexture;
}

enum class FilterMode { Point, Bilinear, Trilinear };  // trilinear also builds mipmaps
enum class WrapMode { Repeat, Clamp };

class Texture {
public:
    // Use the factories; the constructor is public only for std::make_shared.
    explicit Texture(Image image);
    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    static std::shared_ptr<Texture> Create(int width, int height, const glm::u8vec4& fill = glm::u8vec4(255));
    static std::shared_ptr<Texture> FromImage(Image image);
    // PNG or JPEG bytes, which may come from anywhere (see PictureDecode.h).
    static Result<std::shared_ptr<Texture>> FromEncoded(const uint8_t* bytes, size_t size);
    static Result<std::shared_ptr<Texture>> FromEncoded(const std::vector<uint8_t>& bytes);
    // A shared 1 x 1 white texture (what an untextured material samples).
    static const std::shared_ptr<Texture>& White();

    int Width() const { return image_.width; }
    int Height() const { return image_.height; }
    const Image& Pixels() const { return image_; }
    glm::vec4 GetPixel(int x, int y) const;  // 0..1 per channel; transparent black outside
    void SetPixel(int x, int y, const glm::vec4& color);
    void SetPixels(Image image);
    // Replaces the picture (and size) with decoded PNG or JPEG bytes; unchanged when they do not decode.
    Status LoadEncoded(const uint8_t* bytes, size_t size);

    // A new texture with the same pixels, filter, wrap and name. The pixels are the texture's own (they are
    // always kept), so no round trip through the GPU: reading a frame back would stall the rasterizer.
    std::shared_ptr<Texture> ReadableCopy() const;

    FilterMode filter = FilterMode::Bilinear;
    WrapMode wrap = WrapMode::Repeat;
    std::string name;

    // The one colour of every pixel, when they are all alike (a solid fill, or an empty picture's white,
    // which is what the GPU gets for it); what sampling the texture anywhere returns. Kept until the pixels
    // change.
    std::optional<glm::u8vec4> UniformColor() const;

    // Bumped by every pixel change; the GPU copy follows it.
    uint64_t Version() const { return version_; }
    // Internal: the GL backend's upload state.
    gl::GpuTexture& Gpu() const { return *gpu_; }

private:
    Image image_;
    uint64_t version_ = 1;
    mutable uint64_t uniformVersion_ = 0;  // the version uniform_ was found for; 0: not yet
    mutable std::optional<glm::u8vec4> uniform_;
    std::unique_ptr<gl::GpuTexture> gpu_;
};

}  // namespace sk
