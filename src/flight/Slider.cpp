/*
 * Turns the held pointer, the throttle keys and the trigger into one track parameter, pos.y, which
 * runs from 0 to 0.3 and is published as StaticVariables::sliderVal from 0 to 1. Start schedules
 * After, which measures the glow, sets the starting throttle and raises valueAccessed, the flag
 * Update waits for. Update then applies keys and trigger while OnGUI applies the pointer. Once the
 * start is done, it is OnGUI that publishes the value and sizes the glow, so key changes also go
 * out through it.
 */
#include "flight/Slider.h"

#include <algorithm>
#include <optional>

#include "flight/ThrottleInput.h"
#include "missions/GameManager.h"
#include "platform/core/Mathf.h"
#include "platform/core/Screen.h"
#include "platform/core/Time.h"
#include "platform/gui/RectTransform.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "state/StaticVariables.h"

namespace {
constexpr float kTrackTop = 0.3f;           // share of the screen height that is the whole range
constexpr float kHandleRestHeight = -3.5f;  // world height of the handle at the bottom of the track
constexpr float kAirborneThrottle = 0.51f;

// Gives null for an unset component, so callers need only one test on the result.
sk::ui::RectTransform* RectOf(const sk::Component* c) {
    return c ? c->GetGameObject()->GetComponent<sk::ui::RectTransform>() : nullptr;
}

// The primary pointer while it is held: the first touch (the mouse arrives as touch 0), else the mouse.
std::optional<glm::vec2> HeldPointer() {
    if (sk::Input::TouchCount() > 0) {
        const sk::Touch t = sk::Input::GetTouch(0);
        // A touch that is just lifting counts as released, and returning here keeps it from
        // falling through to the mouse test.
        if (t.phase == sk::TouchPhase::Ended || t.phase == sk::TouchPhase::Canceled) return std::nullopt;
        return t.position;
    }
    if (sk::Input::GetMouseButton(0)) return sk::Input::MousePosition();
    return std::nullopt;
}
}  // namespace

const sk::MethodTable& Slider::Methods() const {
    static const auto table = sk::MethodTable().Add("After", &Slider::After);
    return table;
}

void Slider::Start() {
    throttle = GetGameObject()->GetComponent<sk::ui::Image>();
    // startPos keeps the handle's x and z for After; both y values are replaced there.
    if (throttleButton) pos = startPos = throttleButton->GetTransform().Position();
    Invoke("After", 0.1f);
}

void Slider::After() {
    // The glow's height now is taken as its height at full throttle. It must be read before
    // valueAccessed is set, because OnGUI resizes the glow from then on and a later reading would
    // be an already scaled height.
    if (sk::ui::RectTransform* glowRect = RectOf(glow.Get())) heightofGlow = glowRect->Size().y;
    valueAccessed = true;
    GameManager* manager = GameManager::_manager.Get();
    const bool inAir = manager && manager->startInAir;
    StaticVariables::sliderVal = inAir ? kAirborneThrottle : 0.0f;
    // The air start has its throttle now, so later touches skip the jump to full range in OnGUI.
    if (inAir) valuesetFirstTIme = true;
    startPos.y = kHandleRestHeight;
    // Until the first drag the track shows the throttle the plane starts with, idle on the ground and
    // 0.51 in the air, so the published value, the glow and the handle agree from the start.
    pos.y = inAir ? kAirborneThrottle * kTrackTop : 0.0f;
    yVal = pos.y;
    if (!throttleButton) return;
    // Without maxPos the span is zero and the handle stays at its rest height. With it, an air
    // start gives pos.y = 0.51 * 0.3 = 0.153 and puts the handle 51 % of the way up.
    const float top = maxPos ? maxPos->GetTransform().Position().y : startPos.y;
    throttleButton->GetTransform().SetPosition(
        {startPos.x, startPos.y + (top - startPos.y) * pos.y / kTrackTop, startPos.z});
}

bool Slider::PointerInTouchArea(glm::vec2 screen) const {
    const sk::ui::RectTransform* area = RectOf(throttle.Get());
    return area && area->ContainsScreenPoint(screen);
}

void Slider::MoveHandleToward(float trackValue) {
    if (!throttleButton || !maxPos) return;
    const glm::vec3 top = maxPos->GetTransform().Position();
    // A track value of 0.15 aims halfway between rest height and maxPos; x and z come from maxPos.
    const glm::vec3 target{top.x, startPos.y + (top.y - startPos.y) * trackValue / kTrackTop, top.z};
    sk::Transform& handle = throttleButton->GetTransform();
    const glm::vec3 now = handle.Position();
    // Only the drawn handle is eased; pos.y already holds the new value, so the throttle does not
    // wait for the handle.
    handle.SetPosition(now +
                       (target - now) * sk::mathf::EaseFraction(translationSpeed, sk::Time::DeltaTime()));
}

void Slider::Update() {
    if (GameManager::_flightState == FlightState::dead || !StaticVariables::slidercanMove || !valueAccessed)
        return;
    const float before = pos.y;
    // Keys change the throttle by 0.5 of the range per second, here 0.15 of track, so a full sweep
    // takes two seconds. Unscaled time keeps that rate whatever the game's time scale.
    pos.y = std::clamp(pos.y + ThrottleInput::KeyChange(sk::Time::UnscaledDeltaTime()) * kTrackTop, 0.0f,
                       kTrackTop);
    // A pressed trigger replaces what the keys just did; a released one gives no value and leaves
    // pos.y alone.
    if (const auto trigger = ThrottleInput::Trigger()) pos.y = *trigger * kTrackTop;
    if (pos.y == before) return;
    yVal = pos.y;
    MoveHandleToward(pos.y);
}

void Slider::OnGUI() {
    if (GameManager::_flightState == FlightState::dead) return;
    // The raw pointer position is tested against the area; the half-handle shift below affects
    // only the value.
    if (const auto pointer = HeldPointer();
        pointer && StaticVariables::slidercanMove && PointerInTouchArea(*pointer)) {
        const sk::ui::RectTransform* handle = RectOf(throttleButton.Get());
        const glm::vec2 half = handle
                                   ? glm::vec2(handle->ScreenRect().width, handle->ScreenRect().height) * 0.5f
                                   : glm::vec2(0.0f);
        const glm::vec2 lowered = *pointer - half;
        sk::Camera* main = sk::Camera::Main();
        // Both branches give a share of the height. Without a camera, a pointer at 200 on a screen
        // 1000 high with a handle 100 high gives (200 - 50) / 1000 = 0.15, which is half throttle.
        const float viewportY = main ? main->ScreenToViewportPoint({lowered, 0.0f}).y
                                     : lowered.y / static_cast<float>(sk::Screen::Height());
        pos.y = std::clamp(viewportY, 0.0f, kTrackTop);
        GameManager* manager = GameManager::_manager.Get();
        if (manager && manager->startInAir && !valuesetFirstTIme) {
            pos.y = kTrackTop;
            valuesetFirstTIme = true;
        }
        yVal = pos.y;
        MoveHandleToward(pos.y);
    }
    if (valueAccessed) {
        if (sk::ui::RectTransform* glowRect = RectOf(glow.Get()))
            glowRect->SetSize({glowRect->Size().x, heightofGlow * yVal / kTrackTop});
    }
    value = pos.y;
    // Runs with or without a held pointer, which is how changes made in Update are published.
    StaticVariables::sliderVal = pos.y / kTrackTop;
}

float Slider::GlowHeight() const {
    const sk::ui::RectTransform* glowRect = RectOf(glow.Get());
    return glowRect ? glowRect->Size().y : 0.0f;
}
