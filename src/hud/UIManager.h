// The in-flight screen: height, speed and time labels, the speed needle and height bar, the brake and
// landing-gear pictures, the mission banner, and the screens and buttons that the session and the level
// scripts switch on and off.
#pragma once
#include <memory>
#include <string>

#include <glm/glm.hpp>

#include "platform/core/Component.h"

class MoveUIBase;
namespace sk {
class Camera;
class Texture;
namespace ui {
class Image;
class Text;
}  // namespace ui
}  // namespace sk

class UIManager : public sk::Component {
public:
    struct Statics {
        sk::Ref<UIManager> _uiManager;
    };
    static Statics statics;
    static inline sk::Ref<UIManager>& _uiManager = statics._uiManager;

    sk::Camera* uiCamera = nullptr;
    sk::ui::Text* _distance = nullptr;
    sk::ui::Text* _distanceShadow = nullptr;
    std::shared_ptr<sk::Texture> brakeGlow, landingGlow, brakeNormal, landingNormal;
    sk::ui::Image* brake = nullptr;
    sk::ui::Image* landing = nullptr;
    sk::ui::Image* sppedMeter = nullptr;
    std::shared_ptr<sk::Texture> speedMeterTex;
    std::shared_ptr<sk::Texture> speed2XTexture, speed1XTexture;
    sk::ui::Image* flightHeightGlow = nullptr;
    sk::ui::Image* flightSymbol = nullptr;
    sk::ui::Image* speedButton = nullptr;
    sk::Ref<sk::GameObject> distanceText;
    sk::ui::Text* speedText = nullptr;
    sk::ui::Text* popUpGuiText = nullptr;
    MoveUIBase* sidePopUpTop = nullptr;
    sk::Ref<sk::GameObject> levelComplete, levelFail, levelPause, playArea;
    sk::Ref<sk::GameObject> dropButton, rescueDrop, fireDrop;
    sk::ui::Text* levelScoreVal = nullptr;
    sk::ui::Text* timeText = nullptr;

    void ChangeBrakeTexture();
    void ChangeLandingGearTexture();
    void ShowPopUp(const std::string& text, bool stay);
    glm::vec2 UIPointToScreenPoint(glm::vec3 world) const;

    // Minutes without leading zeros and two-digit seconds: 65.7 gives "1:05".
    static std::string SetTimerFormat(float t);
    // The share of the height bar that a height fills: a sliver near the ground, full from 500 up.
    static float HeightFraction(float height);
    // The lit picture is on: the button shows its glow texture.
    bool BrakeLit() const { return brakeShown_ == brakeGlow; }
    bool LandingLit() const { return landingShown_ == landingGlow; }
    // The smoothed speed that turns the needle.
    float NeedleSpeed() const { return angle; }

    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void Update() override;
    void OnGUI() override;
    void After();
    const sk::MethodTable& Methods() const override;

private:
    // The plane symbol and the label ride up the bar: the symbol's gauge value runs 0.33..0.63 over the
    // bar's full height, laid out in the symbol's parent space from the bar's foot.
    float GaugeToLocalY(float gauge) const;
    float LocalYToGauge(float localY) const;
    void Show(sk::ui::Image* image, const std::shared_ptr<sk::Texture>& texture,
              std::shared_ptr<sk::Texture>& shown);

    bool valuesStored = false;
    glm::vec2 pivot{0.0f};
    float angle = 0.0f;
    float startglowHeight = 0.0f;
    glm::vec2 size{128.0f, 128.0f};
    float yVelocity = 0.0f;
    float yVelocity1 = 0.0f;
    float tempVal = 0.0f;
    float symbolGauge_ = 0.33f;
    float barFootY_ = 0.0f;  // the bar's lower edge in the symbol's parent space
    std::shared_ptr<sk::Texture> brakeShown_, landingShown_;
};
inline UIManager::Statics UIManager::statics;
