/*
 * Copies a texture's pixels back to the CPU by drawing it into a temporary framebuffer of the same
 * size and reading that. The caller's framebuffer, program, viewport and other bindings are saved
 * first, then put back whether or not the target could be used, and the temporary objects are
 * deleted on both paths. MakeColorTarget also stands alone, for callers that want to own such a
 * target.
 */
#include "platform/render/gl/TextureCopy.h"

#include <epoxy/gl.h>

#include "platform/core/Log.h"
#include "platform/render/Texture.h"
#include "platform/render/gl/Device.h"

namespace sk::gl {

bool CopyThroughRenderTarget(const Texture& source, Image& out) {
    Device* device = Device::Get();
    if (!device || source.Width() <= 0 || source.Height() <= 0 || !device->Blit().id) return false;
    const int w = source.Width(), h = source.Height();

    // Whatever was bound before comes back afterwards.
    GLint previousFramebuffer = 0, previousProgram = 0, previousVao = 0, previousTexture = 0;
    GLint viewport[4] = {};
    // These queries must come before MakeColorTarget, which binds its own texture and framebuffer.
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previousFramebuffer);
    glGetIntegerv(GL_CURRENT_PROGRAM, &previousProgram);
    glGetIntegerv(GL_VERTEX_ARRAY_BINDING, &previousVao);
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &previousTexture);
    glGetIntegerv(GL_VIEWPORT, viewport);
    const GLboolean depthTest = glIsEnabled(GL_DEPTH_TEST), blend = glIsEnabled(GL_BLEND),
                    scissor = glIsEnabled(GL_SCISSOR_TEST), cull = glIsEnabled(GL_CULL_FACE);

    GLuint target = 0, framebuffer = 0;
    const bool complete = MakeColorTarget(w, h, target, framebuffer);
    if (complete) {
        glViewport(0, 0, w, h);
        // Blending would mix the source with the new texture's undefined contents, and a leftover
        // scissor box would cut part of the picture away.
        glDisable(GL_DEPTH_TEST);
        glDisable(GL_BLEND);
        glDisable(GL_SCISSOR_TEST);
        glDisable(GL_CULL_FACE);
        glActiveTexture(GL_TEXTURE0);
        device->Prepare(&source);
        glUseProgram(device->Blit().id);
        glBindVertexArray(device->emptyVao);
        glDrawArrays(GL_TRIANGLES, 0, 3);
        Image read(w, h);
        // Rows come back without padding: under an alignment of 8, a row 3 pixels wide would take
        // 16 bytes instead of 12.
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        glReadPixels(0, 0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, read.rgba.data());
        out = std::move(read);
    } else {
        log::Warn("texture copy: the temporary render target is incomplete; copying the pixels instead");
    }

    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previousFramebuffer));
    glDeleteFramebuffers(1, &framebuffer);
    glDeleteTextures(1, &target);
    glViewport(viewport[0], viewport[1], viewport[2], viewport[3]);
    glUseProgram(static_cast<GLuint>(previousProgram));
    glBindVertexArray(static_cast<GLuint>(previousVao));
    glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(previousTexture));
    // The four tests are only switched off above, so those that were on need enabling and the rest
    // are already as they were.
    if (depthTest) glEnable(GL_DEPTH_TEST);
    if (blend) glEnable(GL_BLEND);
    if (scissor) glEnable(GL_SCISSOR_TEST);
    if (cull) glEnable(GL_CULL_FACE);
    return complete;
}

bool MakeColorTarget(int width, int height, unsigned& texture, unsigned& framebuffer) {
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    // Only level 0 is allocated, and GL's default minifying filter expects mipmaps, without which
    // the texture would be incomplete for sampling.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
    return glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
}

}  // namespace sk::gl
