/*
 * Sorts mission targets by distance from the plane and draws them straight to the screen. Each
 * OnGUI pass finds the plane if needed, runs Split, and calls Draw only during play. Split keeps
 * `targetNear`, `targetFar` and the index `sides_` in step, and Draw reads those two lists. Canvas
 * positions have y going up while drawing has y going down, so Draw flips y against the screen
 * height.
 */
#include "hud/RadarDisplay.h"

#include <algorithm>
#include <cmath>

#include "missions/GameManager.h"
#include "platform/core/Screen.h"
#include "platform/gui/Canvas.h"
#include "platform/gui/Gui.h"
#include "platform/gui/Image.h"
#include "platform/gui/RectTransform.h"
#include "platform/render/Camera.h"

namespace {

// Degrees from the world z axis toward x, seen from the target toward the plane.
float Bearing(glm::vec3 plane, glm::vec3 target) {
    // The x difference comes first so that 0 lies on the z axis: a target 10 units toward +x of
    // the plane gives atan2(-10, 0), or -90.
    return glm::degrees(std::atan2(plane.x - target.x, plane.z - target.z));
}

void Remove(std::vector<sk::Ref<sk::GameObject>>& list, const sk::GameObject* object) {
    auto it = std::find_if(list.begin(), list.end(), [object](const auto& r) { return r.Get() == object; });
    if (it != list.end()) list.erase(it);
}

}  // namespace

// The first radar enabled becomes the shared one; a later one does not replace it.
void RadarDisplay::OnEnable() {
    if (!_instance) _instance = this;
}

void RadarDisplay::OnDisable() {
    if (_instance) _instance = nullptr;
}

void RadarDisplay::Start() {
    // A camera set beforehand wins; without one, the radar image's own is used.
    if (!uiCamera && radarTexture) uiCamera = radarTexture->GetRectTransform()->UiCamera();
    Split();
}

glm::vec2 RadarDisplay::UIPointToScreenPoint(glm::vec3 world) const {
    if (!uiCamera) return glm::vec2(0.0f);
    return glm::vec2(uiCamera->WorldToScreenPoint(world));
}

// Returns whether something was dropped, since `sides_` then still holds the dead object's address
// and must be rebuilt.
bool RadarDisplay::PruneDead() {
    const auto dead = [](const sk::Ref<sk::GameObject>& r) { return !r; };
    const size_t before = targetNear.size() + targetFar.size();
    targetNear.erase(std::remove_if(targetNear.begin(), targetNear.end(), dead), targetNear.end());
    targetFar.erase(std::remove_if(targetFar.begin(), targetFar.end(), dead), targetFar.end());
    return targetNear.size() + targetFar.size() != before;
}

void RadarDisplay::Reindex() {
    sides_.clear();
    for (const auto& r : targetNear) sides_[r.Get()] = Side::Near;
    for (const auto& r : targetFar) sides_[r.Get()] = Side::Far;
}

void RadarDisplay::Split() {
    // A destroyed target leaves its list, and the index forgets its address before anything new can
    // take it; lists changed from outside are indexed afresh.
    if (PruneDead() || sides_.size() != targetNear.size() + targetFar.size()) Reindex();
    // Without a plane there is no distance to sort by, so the lists keep their last split.
    if (!centerObject) return;
    const glm::vec3 centre = centerObject->GetTransform().Position();
    for (const auto& ref : totalTargets) {
        sk::GameObject* object = ref.Get();
        if (!object) continue;
        const float d = glm::distance(object->GetTransform().Position(), centre);
        // A target exactly at `maxDifference` counts as near.
        const Side want = d > maxDifference ? Side::Far : Side::Near;
        // One look-up covers three cases: a new target is added to its list, one already on the
        // right side is left alone, and one that crossed the limit leaves the old list and joins
        // the end of the other.
        auto [it, added] = sides_.try_emplace(object, want);
        if (!added) {
            if (it->second == want) continue;
            Remove(want == Side::Far ? targetNear : targetFar, object);
            it->second = want;
        }
        (want == Side::Far ? targetFar : targetNear).push_back(object);
    }
}

void RadarDisplay::OnGUI() {
    // The plane registers with the session when it is built, which may be after the radar woke.
    if (!centerObject && GameManager::_manager)
        centerObject = GameManager::_manager->_currentFlightGameObject;
    Split();
    if (GameManager::_gameState == GameState::gamePlaying) Draw();
}

void RadarDisplay::Draw() {
    if (!centerObject) return;
    const sk::Transform& plane = centerObject->GetTransform();
    const glm::vec3 centre = plane.Position();
    const float heading = plane.EulerAngles().y;
    const float screenHeight = static_cast<float>(sk::Screen::Height());

    if (radarTexture && !targetNear.empty()) {
        sk::ui::RectTransform* disc = radarTexture->GetRectTransform();
        const sk::ui::Canvas* canvas = disc->GetCanvas();
        const float k = canvas ? canvas->ScaleFactor() : 1.0f;
        const glm::vec2 origin = UIPointToScreenPoint(disc->GetTransform().Position());
        const float hR = disc->ScreenRect().height;
        // World units to screen pixels: with `mapScaleNear` 2 and a canvas factor of 1.5, a target
        // 10 units away sits 30 pixels from the origin.
        const float scale = mapScaleNear * k;
        const glm::vec2 blip = size * k;
        // θ = β − c with β the bearing of (dx, dz): r·cos θ and r·sin θ follow from dx and dz by the
        // angle-difference rule, with no angle per target.
        const float c = glm::radians(temp + heading);
        const float cosC = std::cos(c), sinC = std::sin(c);
        for (const auto& ref : targetNear) {
            const sk::GameObject* target = ref.Get();
            if (!target) continue;
            const glm::vec3 at = target->GetTransform().Position();
            const float dx = centre.x - at.x, dz = centre.z - at.z;
            const float across = dz * cosC + dx * sinC;  // r·cos θ
            const float down = dx * cosC - dz * sinC;    // r·sin θ
            const sk::Rect rect(across * scale + origin.x, down * scale + (screenHeight - origin.y - hR),
                                blip.x, blip.y);
            const auto& picture = target->CompareTag("Booster") ? boostTexture
                                  : target->CompareTag("Star")  ? starTexture
                                                                : textureNear;
            sk::Gui::DrawTexture(rect, picture);
        }
    }

    if (farTextureForWidth && !targetFar.empty()) {
        const sk::Rect place = farTextureForWidth->GetRectTransform()->ScreenRect();
        // From a bottom edge to a top edge: on a 720-pixel screen, y 500 and height 100 become
        // 120.
        const sk::Rect rect(place.x, screenHeight - place.y - place.height, place.width, place.height);
        // The matrix is shared by later GUI drawing, so it is put back after each arrow; otherwise
        // one arrow's turn would carry into the next.
        const glm::mat3 saved = sk::Gui::GetMatrix();
        for (const auto& ref : targetFar) {
            const sk::GameObject* target = ref.Get();
            if (!target) continue;
            float phi = Bearing(centre, target->GetTransform().Position()) - temp1 - heading;
            // Bearing -90 with heading 30 and `temp1` 0 gives -120, drawn as 240.
            if (phi < 0.0f) phi += 360.0f;
            sk::Gui::RotateAroundPivot(phi, rect.Center());
            sk::Gui::DrawTexture(rect, textureFar);
            sk::Gui::SetMatrix(saved);
        }
    }
}
