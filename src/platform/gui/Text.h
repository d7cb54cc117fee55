// A UI text label: a UTF-8 string drawn with a font (the game's default font unless one is given) at a
// size in canvas units, placed in its rectangle by the alignment, wrapped at the rectangle's width.
#pragma once
#include <memory>
#include <string>

#include "platform/gui/Font.h"
#include "platform/gui/Graphic.h"

namespace sk::ui {

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

class Text : public Graphic {
public:
    std::string text;
    int fontSize = 14;
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool wrap = true;            // break lines at the rectangle's width (else only at '\n')
    std::shared_ptr<Font> font;  // null: Font::Default()

    void Populate(const PopulateContext& context, std::vector<UiQuad>& out) const override;
};

}  // namespace sk::ui
