// Flat, tinted, textured quads over the 3-D frame, for the UI toolkit: no depth test, alpha blended,
// drawn in the order they were submitted. Every call is also recorded (texture, rectangle, rotation,
// colour), so headless UI tests assert on the list; under GL the quads are drawn when End() flushes them.
//
//   Draw2D& d = renderModule.Overlay();
//   d.Begin(sk::Draw2D::Origin::TopLeft);             // pixels, origin at the top-left, y down
//   d.Draw({.texture = icon, .rect = {10, 10, 64, 64}, .rotationDegrees = 30, .pivot = {42, 42}});
//   d.End();
//
// Coordinates: Begin(Origin) works in screen pixels with the origin at the top-left corner and y down
// (the immediate-mode UI's frame) or at the bottom-left with y up (screen points' frame). Begin(matrix,
// yDown) takes any 2-D frame and Begin(camera) a camera's (a UI canvas's orthographic camera). A rect is (x,
// y, width, height) from its corner nearest the origin. Texture coordinates have their origin at the
// picture's lower-left corner; the rect's upper edge on screen shows the uv rect's upper edge, so pictures
// stand upright in both frames. Rotation turns about `pivot` (in the pass's coordinates) by the angle in the
// frame's own sense: clockwise on screen in a y-down frame, counter-clockwise in a y-up one.
#pragma once
#include <glm/glm.hpp>

#include <memory>
#include <optional>
#include <vector>

#include "platform/render/Rect.h"

namespace sk {

class Texture;
class Camera;

struct Quad2D {
    std::shared_ptr<Texture> texture;  // null: a plain colour quad
    Rect rect;
    Rect uv{0.0f, 0.0f, 1.0f, 1.0f};
    glm::vec4 color{1.0f};
    float rotationDegrees = 0.0f;
    glm::vec2 pivot{0.0f};
};

// One recorded call: the quad plus the pass it was drawn in.
struct Draw2DCommand {
    Quad2D quad;
    int pass = 0;  // counts Begin() calls since the frame began
    bool yDown = true;
    std::optional<Rect> clip;      // in the pass's coordinates
    std::optional<Rect> viewport;  // the pass's, in screen pixels; empty: the whole window
};

namespace gl {
class Draw2DRenderer;
}

class Draw2D {
public:
    enum class Origin { TopLeft, BottomLeft };

    // `gpu`: draw under GL as well as record (false: record only).
    explicit Draw2D(bool gpu);
    ~Draw2D();
    Draw2D(const Draw2D&) = delete;
    Draw2D& operator=(const Draw2D&) = delete;

    void Begin(Origin origin = Origin::TopLeft);
    // `viewport`: the part of the window the projection's clip space maps to, in screen pixels (origin at
    // the lower-left); the whole window when left out.
    void Begin(const glm::mat4& projection, bool yDown, std::optional<Rect> viewport = std::nullopt);
    // In a camera's world frame and rectangle (y up), e.g. a UI canvas's orthographic camera.
    void Begin(const Camera& camera);
    void Draw(const Quad2D& quad);
    void DrawTexture(const Rect& rect, const std::shared_ptr<Texture>& texture,
                     const glm::vec4& color = glm::vec4(1.0f));
    void DrawRect(const Rect& rect, const glm::vec4& color);
    // Only the part of later quads inside `rect` (pass coordinates, axis aligned) shows, until ClearClip().
    void SetClip(const Rect& rect);
    void ClearClip();
    // Draws everything submitted since Begin().
    void End();
    bool InPass() const { return inPass_; }

    // Everything drawn since the frame began, in order.
    const std::vector<Draw2DCommand>& Commands() const { return commands_; }
    // Called by the render module as a frame begins.
    void BeginFrame();

    // The quad's four corners in pass coordinates (bottom-left, bottom-right, top-right, top-left on
    // screen), after rotation, and their texture coordinates.
    static void Corners(const Quad2D& quad, bool yDown, glm::vec2 corners[4], glm::vec2 uvs[4]);

private:
    std::vector<Draw2DCommand> commands_;
    size_t passStart_ = 0;
    int pass_ = 0;
    bool inPass_ = false;
    bool yDown_ = true;
    glm::mat4 projection_{1.0f};
    std::optional<Rect> viewport_;
    std::optional<Rect> clip_;
    std::unique_ptr<gl::Draw2DRenderer> gpu_;
};

}  // namespace sk
