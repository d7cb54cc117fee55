// A world at a standstill (time scale 0: the briefing, the pause menu, the end screens) is drawn once and
// its picture kept; while the frame would come out the same, the kept picture is copied into the window
// instead of drawing the world again. On a software rasterizer the world is most of a frame, and these
// screens only show it, dimmed, under their panels. Internal to platform/render.
#pragma once
#include <cstdint>

#include "platform/render/FramePlan.h"
#include "platform/render/gl/SceneRenderer.h"

namespace sk::gl {

// What decides the world's picture, folded into one number: the window's size, every camera's view and
// draw lists, every posed renderer (its mesh and mesh version, its material's values and texture version,
// its pose, whether it casts a shadow), every particle and the lighting. Frames with equal fingerprints
// draw the same pixels.
uint64_t FrameFingerprint(const render::FramePlanner& planner, const FrameLighting& lighting, int width,
                          int height, bool flat);

class StillFrame {
public:
    StillFrame() = default;
    ~StillFrame();
    StillFrame(const StillFrame&) = delete;
    StillFrame& operator=(const StillFrame&) = delete;

    // Copies the kept picture into the window's framebuffer when it was kept for `fingerprint` at this
    // size; false otherwise, and then the world is drawn and Keep called.
    bool Show(uint64_t fingerprint, int width, int height);
    // Keeps what the window's framebuffer holds now as the picture of `fingerprint`.
    void Keep(uint64_t fingerprint, int width, int height);
    // Lets the picture go: the world moves again.
    void Drop();

private:
    unsigned texture_ = 0, framebuffer_ = 0;
    int width_ = 0, height_ = 0;
    int generation_ = 0;  // the context the objects belong to
    bool kept_ = false;
    uint64_t fingerprint_ = 0;
};

}  // namespace sk::gl
