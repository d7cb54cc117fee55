// Draws the loading bar's material on a filled UI image: "_Progress" runs from 1 (empty) down to 0 (full).
#pragma once
#include <memory>

#include "platform/core/Component.h"
#include "platform/gui/Image.h"
#include "platform/render/Material.h"

class LoadingBar : public sk::Component {
public:
    std::shared_ptr<sk::Material> material;
    sk::Ref<sk::ui::Image> fill;

    void LateUpdate() override;
};
