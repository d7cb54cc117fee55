/*
 * Folds the inputs of a drawn world into one 64-bit number and keeps a single colour copy of the
 * window under it. A caller hashes the planned frame and asks Show to blit the kept picture; on
 * false it draws the world and calls Keep, which copies framebuffer 0 into an offscreen texture.
 * That texture is made again when the size or the GL context changes. Object names count only
 * within the context generation they were made in.
 */
#include "platform/render/gl/StillFrame.h"

#include <epoxy/gl.h>

#include <cstring>
#include <type_traits>

#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleEffect.h"
#include "platform/render/Texture.h"
#include "platform/render/gl/Context.h"

namespace sk::gl {
namespace {

// An RGBA8 texture of `width` x `height` (nearest filtering) attached to a new framebuffer, which is left
// bound; false when the framebuffer is incomplete (the objects are still made, for the caller to delete).
bool MakeColorTarget(int width, int height, unsigned& texture, unsigned& framebuffer) {
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
    return glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
}

// FNV-1a over the bytes of plain values.
struct Hasher {
    // A start other than 0 makes leading zero bytes count: from 0, (0 ^ 0) * prime would stay 0
    // however many of them came.
    uint64_t value = 14695981039346656037ull;
    void Bytes(const void* data, size_t size) {
        const auto* p = static_cast<const unsigned char*>(data);
        for (size_t i = 0; i < size; ++i) value = (value ^ p[i]) * 1099511628211ull;
    }
    // Hashes the bytes as stored, so 0.0f and -0.0f give different results. The assert keeps out
    // types such as std::vector, whose own bytes hold pointers rather than contents.
    template <class T>
    void Add(const T& v) {
        static_assert(std::is_trivially_copyable_v<T>);
        Bytes(&v, sizeof v);
    }
    // For a const Material* this overload wins over the template, so the values behind the pointer
    // count and an edit in place changes the hash. Null adds its address alone.
    void Add(const Material* m) {
        Add(static_cast<const void*>(m));
        if (!m) return;
        Add(m->shader);
        Add(m->color);
        Add(static_cast<const void*>(m->mainTexture.get()));
        if (m->mainTexture) Add(m->mainTexture->Version());
        Add(m->mainTextureOffset);
        Add(m->mainTextureScale);
        for (const auto& [name, v] : m->Floats()) Add(v);
        for (const auto& [name, v] : m->Vectors()) Add(v);
    }
};

// The whole of one framebuffer's colour into another of the same size; the window's is bound after.
void CopyColor(unsigned from, unsigned to, int width, int height) {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, from);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, to);
    // A scissor box left on would clip the blit. The test stays off afterwards.
    glDisable(GL_SCISSOR_TEST);
    glBlitFramebuffer(0, 0, width, height, 0, 0, width, height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

}  // namespace

uint64_t FrameFingerprint(const render::FramePlanner& planner, const FrameLighting& lighting, int width,
                          int height, bool flat) {
    Hasher h;
    h.Add(width);
    h.Add(height);
    h.Add(flat);
    h.Add(lighting.lightDir);
    h.Add(lighting.lightColor);
    h.Add(lighting.hasLight);
    h.Add(lighting.ambient);
    h.Add(lighting.fog);
    h.Add(lighting.fogColor);
    // A running clock alters the hash from frame to frame, so pictures match only while this time
    // stands still.
    h.Add(lighting.time);
    for (const render::RendererState& s : planner.Renderers()) {
        h.Add(static_cast<const void*>(s.renderer));
        h.Add(static_cast<const void*>(s.mesh));
        if (s.mesh) h.Add(s.mesh->Version());
        h.Add(s.material);
        h.Add(s.model);
        h.Add(s.renderer ? s.renderer->castsShadow : false);
        h.Add(s.renderer ? s.renderer->receivesShadow : false);
        h.Add(s.renderer ? s.renderer->twoSided : false);
    }
    for (const render::CameraPass& pass : planner) {
        h.Add(pass.viewProj);
        h.Add(pass.position);
        h.Add(pass.pixelRect);
        h.Add(pass.clear);
        h.Add(pass.background);
        h.Add(pass.sky);
        h.Add(pass.aboveGround);
        for (const auto* list : {&pass.opaque, &pass.transparent})
            for (const render::DrawItem& item : *list) h.Add(static_cast<const void*>(item.state));
        for (const ParticleEffect* fx : pass.particles) {
            h.Add(static_cast<const void*>(fx));
            const auto& particles = fx->Particles();
            // The count goes in ahead of the bytes, so an empty effect still leaves its mark.
            h.Add(particles.size());
            if (!particles.empty()) h.Bytes(particles.data(), particles.size() * sizeof(particles[0]));
        }
    }
    return h.value;
}

StillFrame::~StillFrame() {
    Drop();
}

bool StillFrame::Show(uint64_t fingerprint, int width, int height) {
    if (!kept_ || generation_ != ContextGeneration() || fingerprint != fingerprint_ || width != width_ ||
        height != height_)
        return false;
    CopyColor(framebuffer_, 0, width, height);
    return true;
}

void StillFrame::Keep(uint64_t fingerprint, int width, int height) {
    if (generation_ != ContextGeneration()) {
        // The objects went with the old context.
        texture_ = framebuffer_ = 0;
        width_ = height_ = 0;
    }
    if (!texture_ || width != width_ || height != height_) {
        Drop();
        // Set between the two drops: the first must judge the old names by their old generation,
        // and the one after a failure must see the current generation or it would leak the new
        // objects.
        generation_ = ContextGeneration();
        const bool complete = MakeColorTarget(width, height, texture_, framebuffer_);
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        if (!complete) {
            Drop();
            return;  // the world is simply drawn every frame
        }
        width_ = width;
        height_ = height;
    }
    // Reads the window as it stands, so whatever has been drawn over the world by now becomes part
    // of the picture.
    CopyColor(0, framebuffer_, width, height);
    fingerprint_ = fingerprint;
    kept_ = true;
}

// Deletes only while the generation matches and the context lives; otherwise the names are just
// forgotten, since in a newer context the same numbers may belong to other objects. A second call
// finds zeros and deletes nothing.
void StillFrame::Drop() {
    kept_ = false;
    if (generation_ == ContextGeneration() && ContextAlive()) {
        if (framebuffer_) glDeleteFramebuffers(1, &framebuffer_);
        if (texture_) glDeleteTextures(1, &texture_);
    }
    texture_ = framebuffer_ = 0;
    width_ = height_ = 0;
}

}  // namespace sk::gl
