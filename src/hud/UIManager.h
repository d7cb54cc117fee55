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

    void OnEnable() override;
    void OnDisable() override;
};
inline UIManager::Statics UIManager::statics;
