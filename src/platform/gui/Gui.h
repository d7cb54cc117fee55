// The immediate-mode UI, for OnGUI hooks. The engine runs the UI passes after the frame is rendered: a
// layout pass, then a repaint pass, each calling every component's OnGUI with the full frame time. Only
// the repaint pass draws; code that changes state in OnGUI runs in both.
//
//   void OnGUI() override {
//       const glm::mat3 saved = sk::Gui::GetMatrix();
//       sk::Gui::RotateAroundPivot(angle, pivot);          // clockwise on screen for positive angles
//       sk::Gui::DrawTexture({x, y, 64, 64}, needle);       // pixels, origin top-left, y down
//       sk::Gui::SetMatrix(saved);
//   }
//
// Drawing goes to the renderer's 2-D overlay (recorded headless: texture, rectangle, rotation), over the
// 3-D frame and the canvases. The matrix and `color` start afresh (identity, white) in every pass.
#pragma once
#include <glm/glm.hpp>

#include <memory>

#include "platform/core/Module.h"
#include "platform/render/Draw2D.h"
#include "platform/render/Rect.h"

namespace sk {

class Texture;

class Gui {
public:
    // The pass running now (Layout outside the passes).
    static GuiPass CurrentPass();
    static bool InPass();

    // Draws the texture stretched into `rect` (screen pixels from the top-left, y down), through the
    // matrix, tinted by `color`; only in the repaint pass. A null texture draws nothing.
    static void DrawTexture(const Rect& rect, const std::shared_ptr<Texture>& texture);

    // The 2-D transform of the pass (homogeneous, column vectors); save it before changing it.
    static glm::mat3 GetMatrix();
    static void SetMatrix(const glm::mat3& matrix);
    // Turns what is drawn next about `pivot` (screen pixels, y down): clockwise on screen for positive
    // angles.
    static void RotateAroundPivot(float angleDegrees, glm::vec2 pivot);

    // The tint of what is drawn next; it lives in the current engine's pass state, like the matrix.
    struct PassColor {
        PassColor& operator=(const glm::vec4& value);
        operator glm::vec4() const;
    };
    inline static PassColor color;

    // The quad DrawTexture records for `rect` under `matrix`: a rectangle turned about a pivot. A matrix
    // made of turns, uniform scales and moves is met exactly; shear and uneven scale under a turn are
    // approximated by the scale along each turned axis.
    static Quad2D TransformedQuad(const glm::mat3& matrix, const Rect& rect);

private:
    friend class GuiModule;
    static void BeginPass(GuiPass pass, Draw2D* target);
    static void EndPass();
};

}  // namespace sk
