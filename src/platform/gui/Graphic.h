// What a UI object shows: the common part of images and texts. A graphic has a colour (sk::Tintable,
// so colour tweens and fades find it), takes pointer hits when `raycastTarget` is set, and hands the
// UI module its quads in its own space.
#pragma once
#include <glm/glm.hpp>

#include <memory>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Tintable.h"
#include "platform/render/Rect.h"

namespace sk {
class Texture;
}

namespace sk::ui {

class RectTransform;
class TextCache;

// One quad in the graphic's own space (y up, the frame of RectTransform::LocalRect).
struct UiQuad {
    std::shared_ptr<Texture> texture;  // null: plain colour
    Rect rect;
    Rect uv{0.0f, 0.0f, 1.0f, 1.0f};
};

struct PopulateContext {
    float pixelsPerUnit = 1.0f;  // screen pixels per unit of the graphic's own space
    TextCache* texts = nullptr;
};

class Graphic : public Component, public Tintable {
public:
    glm::vec4 color{1.0f};
    bool raycastTarget = true;  // takes pointer hits

    glm::vec4 GetColor() const override { return color; }
    void SetColor(const glm::vec4& c) override { color = c; }

    RectTransform* GetRectTransform() const;
    // The tint of the control that drives this graphic (a pressed or disabled button), multiplied onto
    // the colour when drawn; kept apart from `color` so tweens and tints do not overwrite each other.
    glm::vec4 StateTint() const { return stateTint_; }
    void SetStateTint(const glm::vec4& tint) { stateTint_ = tint; }

    virtual void Populate(const PopulateContext& context, std::vector<UiQuad>& out) const = 0;

    // Says once when the object cannot be laid out (it was not made with sk::ui::CreateObject).
    void Start() override;

private:
    glm::vec4 stateTint_{1.0f};
};

}  // namespace sk::ui
