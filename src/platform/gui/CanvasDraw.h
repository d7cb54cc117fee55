// Draws one canvas into the 2-D overlay, through its UI camera: objects in hierarchy order (children
// over parents), each graphic's colour times its control's tint times the opacity groups above it.
// Quads are given in the plane of the canvas, in world units along the camera's right and up axes from
// the point the camera looks at (world x and y for the canvas's own camera), so recorded rectangles
// read as the UI's world frame. Internal to the UI module.
#pragma once

namespace sk {
class Draw2D;
}

namespace sk::ui {

class Canvas;
class TextCache;

void DrawCanvas(Canvas& canvas, Draw2D& draw, TextCache& texts);

}  // namespace sk::ui
