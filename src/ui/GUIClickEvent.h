// The screen's own click layer: presses and releases are tested against the scene's UI images, a press
// gives feedback and arms the topmost image, and a release over the same image dispatches its object name
// (ClickEventManager). It also sizes every image and text from the 1280 x 800 reference layout to the
// screen, and switches the game to touch input at the first touch of a finger.
//
// Sizes are measured in the canvas's own units, so a canvas scaler's work is not done twice: on a canvas
// without a scaler a unit is a pixel, and the rule is the plain "reference size times screen size".
#pragma once
#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Routine.h"

namespace sk {
class AudioSource;
namespace ui {
class Font;
class Image;
class Text;
}  // namespace ui
}  // namespace sk

class GUIClickEvent : public sk::Component {
public:
    struct Statics {
        sk::Ref<GUIClickEvent> _events;
    };
    static Statics statics;
    static inline sk::Ref<GUIClickEvent>& _events = statics._events;

    bool manualButtonAdd = false;
    bool popupEffect = false;
    bool alphaFadeEffect = false;
    std::shared_ptr<sk::ui::Font> _newFont;
    sk::Ref<sk::GameObject> _ref;
    bool _webBuild = false;

    // Locks clicks for 1 s of game time.
    void AfterClick();
    void After1();
    // The release test: the armed image's name when the topmost image under `inputPos` is it.
    std::string CheckClick(glm::vec2 inputPos);
    // The press test, with feedback; arms the topmost image.
    void SetSelectedTexture(glm::vec2 inputPos);
    void AddGuiButtonsToList(sk::ui::Image* _tex);
    // A release at `inputPos`: dispatched at once while the world is frozen, else 0.3 s later.
    void Release(glm::vec2 inputPos);

    bool ClickLocked() const { return clickedNow; }

    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void Update() override;
    const sk::MethodTable& Methods() const override;

private:
    bool Hit(const sk::ui::Image& image, glm::vec2 position) const;
    sk::ui::Image* Topmost() const;
    void SizeImage(sk::ui::Image& image) const;
    glm::vec2 ScreenInUnits(const sk::ui::Image& image) const;
    sk::Routine CallFunction(glm::vec2 position);

    std::vector<sk::Ref<sk::ui::Image>> _textures;
    std::vector<sk::ui::Image*> _tempTexture;
    std::vector<sk::Ref<sk::ui::Text>> _textGui;
    sk::Ref<sk::ui::Image> _selectedTexture;
    sk::Ref<sk::AudioSource> _audioSource;
    bool checkZVal = false;
    bool clickedNow = false;
    float GUIPageWidth = 1280.0f;
    float GUIPageHeight = 800.0f;
    sk::Ref<sk::GameObject> _selected;
};
inline GUIClickEvent::Statics GUIClickEvent::statics;
