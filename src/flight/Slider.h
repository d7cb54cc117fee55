// The on-screen throttle: a handle dragged up and down a track at the side of the in-flight screen, and a
// glow bar that fills with the throttle. The lower 30 % of the screen height is the whole range, measured
// half a handle below the finger. Touches count only once the tutorial allows them; after a crash the
// slider freezes. The throttle keys and the gamepad trigger move the same track parameter.
// The press is tested against the touch area's own rectangle on screen (through the canvas's UI camera),
// which holds for any placement and scale of the layout.
#pragma once
#include <glm/glm.hpp>

#include "platform/core/GameObject.h"
#include "platform/gui/Image.h"

class Slider : public sk::Component {
public:
    float translationSpeed = 10.0f;  // handle easing: this / 60 of the gap per 60 fps frame, in every pass
    sk::Ref<sk::ui::Image> throttleButton;
    sk::Ref<sk::ui::Image> glow;
    sk::Ref<sk::GameObject> maxPos;

    void Start() override;
    void Update() override;
    void OnGUI() override;
    void After();
    const sk::MethodTable& Methods() const override;

    // Read-outs for tests.
    float TrackValue() const { return pos.y; }
    float GlowHeight() const;

private:
    bool PointerInTouchArea(glm::vec2 screen) const;
    void MoveHandleToward(float trackValue);

    glm::vec3 startPos{0.0f};
    float yVal = 0.0f;
    float heightofGlow = 0.0f;
    sk::Ref<sk::ui::Image> throttle;
    bool valueAccessed = false;
    bool valuesetFirstTIme = false;
    glm::vec3 pos{0.0f};
    float value = 0.0f;
};
