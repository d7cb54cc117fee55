#include "platform/gui/Gui.h"

#include <cmath>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"

namespace sk {
namespace {
struct PassState {
    GuiPass pass = GuiPass::Layout;
    bool open = false;
    glm::mat3 matrix{1.0f};
    Draw2D* target = nullptr;
    glm::vec4 color{1.0f};
};
PassState& State() {
    return Engine::Current().RunState<PassState>();
}
}  // namespace

Gui::PassColor& Gui::PassColor::operator=(const glm::vec4& value) {
    State().color = value;
    return *this;
}
Gui::PassColor::operator glm::vec4() const {
    return State().color;
}

GuiPass Gui::CurrentPass() {
    return State().pass;
}
bool Gui::InPass() {
    return State().open;
}

void Gui::BeginPass(GuiPass pass, Draw2D* target) {
    PassState& s = State();
    s.pass = pass;
    s.open = true;
    s.matrix = glm::mat3(1.0f);
    s.target = pass == GuiPass::Repaint ? target : nullptr;
    s.color = glm::vec4(1.0f);
}

void Gui::EndPass() {
    PassState& s = State();
    s.open = false;
    s.target = nullptr;
    s.pass = GuiPass::Layout;
}

glm::mat3 Gui::GetMatrix() {
    return State().matrix;
}
void Gui::SetMatrix(const glm::mat3& matrix) {
    State().matrix = matrix;
}

void Gui::RotateAroundPivot(float angleDegrees, glm::vec2 pivot) {
    const float a = glm::radians(angleDegrees);
    const float c = std::cos(a), s = std::sin(a);
    // Column-major: T(pivot) · R(angle) · T(-pivot), applied after the present matrix.
    const glm::mat3 toPivot(1, 0, 0, 0, 1, 0, pivot.x, pivot.y, 1);
    const glm::mat3 turn(c, s, 0, -s, c, 0, 0, 0, 1);
    const glm::mat3 fromPivot(1, 0, 0, 0, 1, 0, -pivot.x, -pivot.y, 1);
    State().matrix = toPivot * turn * fromPivot * State().matrix;
}

Quad2D Gui::TransformedQuad(const glm::mat3& m, const Rect& rect) {
    const glm::mat2 a(m[0][0], m[0][1], m[1][0], m[1][1]);
    const glm::vec2 t(m[2][0], m[2][1]);
    float angle = std::atan2(a[0][1], a[0][0]);
    if (std::abs(angle) < 1e-6f) angle = 0.0f;
    const float c = std::cos(angle), s = std::sin(angle);
    const glm::mat2 turn(c, s, -s, c);
    const glm::mat2 unturn = glm::transpose(turn);
    // What is left after taking the turn out: a scale on each axis (and a move).
    const glm::mat2 rest = unturn * a;
    const float sx = rest[0][0], sy = rest[1][1];
    const glm::vec2 move = unturn * t;

    Quad2D q;
    q.rect = {rect.x * sx + move.x, rect.y * sy + move.y, rect.width * sx, rect.height * sy};
    if (q.rect.width < 0.0f) {
        q.rect.x += q.rect.width;
        q.rect.width = -q.rect.width;
        q.uv.x += q.uv.width;
        q.uv.width = -q.uv.width;
    }
    if (q.rect.height < 0.0f) {
        q.rect.y += q.rect.height;
        q.rect.height = -q.rect.height;
        q.uv.y += q.uv.height;
        q.uv.height = -q.uv.height;
    }
    q.rotationDegrees = glm::degrees(angle);
    q.pivot = q.rect.Center();
    if (angle == 0.0f) return q;
    // The pivot is the matrix's fixed point, where there is one: a turn about a point then records the
    // rectangle as given, turned about that point.
    const glm::mat2 i(1.0f);
    const glm::mat2 free = i - a;
    if (std::abs(glm::determinant(free)) < 1e-9f) {
        q.pivot = glm::vec2(0.0f);  // the turn about the origin, exactly
        return q;
    }
    const glm::vec2 fixed = glm::inverse(free) * t;
    const glm::vec2 shift = fixed - unturn * fixed;
    q.rect.x += shift.x;
    q.rect.y += shift.y;
    q.pivot = fixed;
    return q;
}

void Gui::DrawTexture(const Rect& rect, const std::shared_ptr<Texture>& texture) {
    PassState& s = State();
    // A missing texture draws nothing rather than a white box.
    if (!s.open || s.pass != GuiPass::Repaint || !s.target || !texture) return;
    Quad2D q = TransformedQuad(s.matrix, rect);
    q.texture = texture;
    q.color = s.color;
    s.target->Draw(q);
}

}  // namespace sk
