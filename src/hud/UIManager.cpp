#include "hud/UIManager.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>

#include "missions/GameManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Mathf.h"
#include "platform/core/Screen.h"
#include "platform/core/Time.h"
#include "platform/gui/Gui.h"
#include "platform/gui/Image.h"
#include "platform/gui/RectTransform.h"
#include "platform/gui/Text.h"
#include "platform/render/Camera.h"
#include "platform/render/Texture.h"
#include "ui/MoveUIBase.h"

namespace {

constexpr float kGaugeLow = 0.33f;   // the symbol's gauge value at the bar's foot
constexpr float kGaugeSpan = 0.3f;   // from the foot to the full bar
constexpr float kFollowTime = 0.3f;  // smoothing of the bar and the symbol, seconds

// Every height label shows the same truncated number.
void SetNumber(sk::ui::Text* label, float value) {
    if (label) label->text = std::to_string(static_cast<long long>(value));
}

}  // namespace

const sk::MethodTable& UIManager::Methods() const {
    static const auto table = sk::MethodTable().Add("After", &UIManager::After);
    return table;
}

void UIManager::OnEnable() {
    if (!_uiManager) _uiManager = this;
}

void UIManager::OnDisable() {
    if (_uiManager) _uiManager = nullptr;
}

std::string UIManager::SetTimerFormat(float t) {
    const int minutes = static_cast<int>(std::floor(t / 60.0f));
    const int seconds = static_cast<int>(std::floor(std::fmod(t, 60.0f)));
    char text[32];
    std::snprintf(text, sizeof text, "%d:%02d", minutes, seconds);
    return text;
}

float UIManager::HeightFraction(float height) {
    if (height < 22.0f) return 0.044f;
    return std::min(height, 500.0f) / 500.0f;
}

void UIManager::Start() {
    Invoke("After", 0.1f);
    if (levelPause) levelPause->SetActive(false);
    if (levelScoreVal) levelScoreVal->text.clear();
    if (!uiCamera && sppedMeter) uiCamera = sppedMeter->GetRectTransform()->UiCamera();
    // The scene gives the buttons their first pictures; which of the two each shows is read from them.
    if (brake && brake->sprite) brakeShown_ = brake->sprite->texture == brakeGlow ? brakeGlow : brakeNormal;
    if (landing && landing->sprite)
        landingShown_ = landing->sprite->texture == landingGlow ? landingGlow : landingNormal;
}

void UIManager::After() {
    if (flightHeightGlow) {
        sk::ui::RectTransform* bar = flightHeightGlow->GetRectTransform();
        startglowHeight = bar->Size().y;
        tempVal = startglowHeight;
        barFootY_ = bar->GetTransform().LocalPosition().y - bar->Pivot().y * startglowHeight;
    }
    if (flightSymbol) symbolGauge_ = LocalYToGauge(flightSymbol->GetTransform().LocalPosition().y);
    valuesStored = true;
}

float UIManager::GaugeToLocalY(float gauge) const {
    return barFootY_ + (gauge - kGaugeLow) / kGaugeSpan * startglowHeight;
}

float UIManager::LocalYToGauge(float localY) const {
    if (startglowHeight <= 0.0f) return kGaugeLow;
    return kGaugeLow + (localY - barFootY_) / startglowHeight * kGaugeSpan;
}

void UIManager::Update() {
    GameManager* session = GameManager::_manager.Get();
    const float height = session ? session->distancefromEarth : 0.0f;
    SetNumber(_distanceShadow, height);
    SetNumber(_distance, height);
    if (speedText) SetNumber(speedText, session ? session->flightSpeed : 0.0f);
    if (timeText) {
        const float left = session ? session->runningGameTime : 0.0f;
        timeText->text = left > 0.0f ? SetTimerFormat(left) : "00:00";
    }
}

void UIManager::OnGUI() {
    GameManager* session = GameManager::_manager.Get();
    if (!session || !playArea || !playArea->ActiveInHierarchy()) return;
    if (GameManager::_gameState != GameState::gamePlaying) return;
    const float dt = sk::Time::DeltaTime();

    if (sppedMeter && uiCamera) {
        const glm::vec2 at = UIPointToScreenPoint(sppedMeter->GetTransform().Position());
        const glm::vec2 wh = sppedMeter->GetRectTransform()->ScreenRect().Size();
        const sk::Rect needle(at.x - wh.x / 2.0f, sk::Screen::Height() - at.y - wh.y / 2.0f, wh.x, wh.y);
        pivot = {needle.x + wh.x / 2.0f, needle.y + wh.y};
        const glm::mat3 saved = sk::Gui::GetMatrix();
        sk::Gui::RotateAroundPivot(angle * 0.5f, pivot);
        sk::Gui::DrawTexture(needle, speedMeterTex);
        sk::Gui::SetMatrix(saved);
    }

    if (valuesStored) {
        const float f = HeightFraction(session->distancefromEarth);
        tempVal = sk::mathf::SmoothDamp(tempVal, f * startglowHeight, yVelocity, kFollowTime,
                                        std::numeric_limits<float>::infinity(), dt);
        if (flightHeightGlow) {
            sk::ui::RectTransform* bar = flightHeightGlow->GetRectTransform();
            bar->SetSize({bar->Size().x, tempVal});
        }
        symbolGauge_ = sk::mathf::SmoothDamp(symbolGauge_, f * kGaugeSpan + kGaugeLow, yVelocity1,
                                             kFollowTime, std::numeric_limits<float>::infinity(), dt);
        const float symbolY = GaugeToLocalY(symbolGauge_);
        if (flightSymbol) {
            sk::Transform& t = flightSymbol->GetTransform();
            glm::vec3 p = t.LocalPosition();
            p.y = symbolY;
            t.SetLocalPosition(p);
        }
        if (distanceText) {
            sk::Transform& t = distanceText->GetTransform();
            glm::vec3 p = t.LocalPosition();
            p.y += (symbolY - p.y) * sk::mathf::EaseFraction(4.0f, dt);
            t.SetLocalPosition(p);
        }
    }
    angle += (session->flightSpeed - angle) * sk::mathf::EaseFraction(4.0f, dt);
}

void UIManager::Show(sk::ui::Image* image, const std::shared_ptr<sk::Texture>& texture,
                     std::shared_ptr<sk::Texture>& shown) {
    shown = texture;
    if (!image || !texture) return;
    image->sprite = sk::ui::Sprite::Create(texture->ReadableCopy(), glm::vec2(0.0f));
}

void UIManager::ChangeBrakeTexture() {
    Show(brake, brakeShown_ == brakeGlow ? brakeNormal : brakeGlow, brakeShown_);
}

void UIManager::ChangeLandingGearTexture() {
    const bool turnNormal = landingShown_ == landingGlow;
    Show(landing, turnNormal ? landingNormal : landingGlow, landingShown_);
    if (GameManager* session = GameManager::_manager.Get(); session && session->landingGearTrigger)
        session->landingGearTrigger->SetActive(turnNormal);
}

void UIManager::ShowPopUp(const std::string& text, bool stay) {
    if (popUpGuiText) popUpGuiText->text = text;
    if (!sidePopUpTop) return;
    if (stay)
        sidePopUpTop->CallStart();
    else
        sidePopUpTop->CallWithReverse();
}

glm::vec2 UIManager::UIPointToScreenPoint(glm::vec3 world) const {
    if (!uiCamera) return glm::vec2(0.0f);
    return glm::vec2(uiCamera->WorldToScreenPoint(world));
}
