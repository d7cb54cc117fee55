// A UI image: a picture (or a plain colour when it has none) stretched over its object's rectangle.
// A filled image shows only `fillAmount` of itself, cut from one side (the picture is cropped, not
// squeezed): health bars, loading bars.
#pragma once
#include <memory>

#include "platform/gui/Graphic.h"
#include "platform/gui/Sprite.h"

namespace sk::ui {

class Image : public Graphic {
public:
    enum class Type { Simple, Filled };
    enum class FillMethod { Horizontal, Vertical };

    std::shared_ptr<Sprite> sprite;
    Type type = Type::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;
    int fillOrigin = 0;  // 0: from the left (bottom), 1: from the right (top)
    float fillAmount = 1.0f;
    bool preserveAspect = false;  // fit the picture inside the rectangle, centred

    // Sizes the rectangle to the picture's pixels.
    void SetNativeSize();

    void Populate(const PopulateContext& context, std::vector<UiQuad>& out) const override;
};

}  // namespace sk::ui
