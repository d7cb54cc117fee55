// The privacy-policy text view: the text is the host's, asked for each time the view opens.
#pragma once
#include "platform/core/GameObject.h"

namespace sk::ui {
class Text;
class ScrollBar;
}  // namespace sk::ui

class JPPDetails : public sk::Component {
public:
    // The host's answer when it has no text: the view keeps what it showed before.
    static constexpr const char* NoText = "-1";

    sk::ui::Text* contetText = nullptr;
    sk::GameObject* View = nullptr;
    sk::ui::ScrollBar* scrollView = nullptr;  // 1 is the top

    void show();
    void hide();

private:
    void OnText(const std::string& text);
};
