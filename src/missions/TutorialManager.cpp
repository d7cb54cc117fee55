/*
 * Steps the player through the flight lesson as a state machine on `i`, the next step to run.
 * Start shows the first hint and sets `i` to 1; NextTuto runs one step, clears what the step
 * before it showed and moves `i` on. Calls from outside drive steps 1 to 5, Update fires 6 and 7
 * when throttle and height pass their limits, and the delayed After fires 8. StaticVariables
 * carries the slider lock, the throttle and the done flag. The landing lesson (TutoForSecondLevel,
 * After1) leaves `i` alone but shares the finger.
 */
#include "missions/TutorialManager.h"

#include "missions/GameManager.h"
#include "platform/core/Time.h"
#include "platform/gui/Text.h"
#include "platform/storage/PlayerPrefs.h"
#include "platform/tween/Tween.h"
#include "state/SettingsKeys.h"
#include "state/StaticVariables.h"
#include "ui/Texts.h"

namespace {

constexpr float kMarkerSlide = 0.03f;
constexpr float kFingerSlide = 0.3f;
constexpr float kThrottleOpened = 0.35f;
constexpr float kClimbed = 30.0f;
constexpr float kLastLessonTime = 5.0f;
constexpr float kLandingLessonTime = 6.0f;

void Show(const sk::Ref<sk::GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

bool Shown(const sk::Ref<sk::GameObject>& object) {
    return object && object->ActiveSelf();
}

sk::TweenArgs PhoneTilt(const char* axis, float degrees) {
    return {
        {axis, degrees},   {"easetype", sk::Ease::linear}, {"looptype", sk::LoopType::pingPong}, {"time", 2},
        {"islocal", true}, {"ignoreTimeScale", true}};
}

}  // namespace

// "After" and "After1" are also the strings given to Invoke below, so a renamed method needs both
// places changed.
const sk::MethodTable& TutorialManager::Methods() const {
    static const auto table = sk::MethodTable()
                                  .Add("NextTuto", &TutorialManager::NextTuto)
                                  .Add("TutoForSecondLevel", &TutorialManager::TutoForSecondLevel)
                                  .Add("After", &TutorialManager::After)
                                  .Add("After1", &TutorialManager::After1);
    return table;
}

void TutorialManager::OnEnable() {
    if (tutoText) tutoText->text.clear();
    for (const auto* object :
         {&radarTuto, &brakeTuto, &heightTuto, &speedMeterTuto, &objectiveTuto, &finger, &tutoBG, &okBtn})
        Show(*object, false);
}

void TutorialManager::Start() {
    Show(mobileModel, false);
    // The flag is text: whatever is not exactly "false", even an empty string, counts as done. `i`
    // then stays 0, and NextTuto does nothing for 0.
    if (StaticVariables::tutoShown != "false") {
        for (const auto* object : {&finger, &mobileModel, &TutoText1, &TutoText2, &blackTexture})
            Show(*object, false);
        StaticVariables::slidercanMove = true;
        Show(tutoBG, false);
        Show(okBtn, false);
        return;
    }
    InMotion(radarTuto, true);
    ShowHint("tutorial.radar");
    i = 1;
}

// Call it while the marker is at rest: the base is its current world position. With x at 0.50 the
// tween gets x = 0.53, and the other axis is left out.
void TutorialManager::InMotion(const sk::Ref<sk::GameObject>& marker, bool alongX, bool ignoreTimeScale) {
    if (!marker) return;
    marker->SetActive(true);
    const glm::vec3 at = marker->GetTransform().Position();
    Val = alongX ? at.x : at.y;
    sk::TweenArgs args{{alongX ? "x" : "y", Val + kMarkerSlide},
                       {"easetype", sk::Ease::linear},
                       {"looptype", sk::LoopType::loop}};
    if (ignoreTimeScale) args.Set("ignoreTimeScale", true);
    sk::Tween::MoveFrom(marker.Get(), args);
}

void TutorialManager::ShowHint(const char* key) {
    if (tutoText) tutoText->text = Texts::Get(key);
    Show(tutoBG, true);
    Show(okBtn, true);
}

void TutorialManager::NextTuto() {
    switch (i) {
        case 1:
            Show(radarTuto, false);
            InMotion(speedMeterTuto, false);
            ShowHint("tutorial.speed");
            i = 2;
            break;
        case 2:
            Show(speedMeterTuto, false);
            InMotion(heightTuto, true);
            ShowHint("tutorial.height");
            i = 3;
            break;
        case 3:
            Show(heightTuto, false);
            InMotion(brakeTuto, false);
            ShowHint("tutorial.brake");
            i = 4;
            break;
        case 4:
            Show(brakeTuto, false);
            InMotion(objectiveTuto, true, false);
            ShowHint("tutorial.mission");
            i = 5;
            break;
        case 5:
            if (tutoText) tutoText->text.clear();
            Show(objectiveTuto, false);
            Show(blackTexture, false);
            // Throttle input is released here, before the step that waits for it; Update ignores
            // the throttle until `i` is 6.
            StaticVariables::slidercanMove = true;
            if (finger) {
                finger->SetActive(true);
                // The finger is put on the slider first, so the tween rises from there: y 1.0 goes
                // to 1.3.
                finger->GetTransform().SetPosition(touchPosForSlider);
                sk::Tween::MoveTo(finger.Get(), {{"y", touchPosForSlider.y + kFingerSlide},
                                                 {"time", 2},
                                                 {"loopType", sk::LoopType::loop},
                                                 {"easeType", sk::Ease::linear},
                                                 {"ignoreTimeScale", true}});
            }
            Show(tutoBG, false);
            Show(okBtn, false);
            sk::Time::SetTimeScale(1.0f);
            i = 6;
            break;
        case 6:
            if (mobileModel) {
                mobileModel->SetActive(true);
                sk::Tween::RotateTo(mobileModel.Get(), PhoneTilt("z", 60.0f));
            }
            // Update takes a visible TutoText1 as the sign that the climb is awaited.
            Show(TutoText1, true);
            i = 7;
            break;
        case 7:
            if (mobileModel) {
                // The sideways tilt loops without end, so it is stopped before the pose is reset;
                // otherwise both tweens would turn the model.
                sk::Tween::Stop(mobileModel.Get());
                mobileModel->GetTransform().SetLocalEulerAngles({-30.0f, 90.0f, 90.0f});
                sk::Tween::RotateTo(mobileModel.Get(), PhoneTilt("x", 30.0f));
            }
            Show(TutoText1, false);
            Show(TutoText2, true);
            Invoke("After", kLastLessonTime);
            i = 8;
            break;
        case 8:
            Show(TutoText1, false);
            Show(TutoText2, false);
            Show(mobileModel, false);
            // The static ends Update's checks in this run, and the stored key keeps the result on
            // disk. `i` stays 8, so another call only repeats the same writes.
            StaticVariables::tutoShown = "true";
            sk::PlayerPrefs::SetString(keys::TutorialShown, "true");
            break;
        default:
            break;
    }
}

void TutorialManager::After() {
    NextTuto();
}

// What is visible decides which condition is awaited. Throttle 0.4 passes 0.35: the finger is
// hidden and step 6 runs. In later frames the hidden finger closes that branch, and a height above
// 30 runs step 7. Hiding the object before NextTuto keeps a condition from firing twice.
void TutorialManager::Update() {
    if (StaticVariables::tutoShown != "false" || i <= 5) return;
    if (StaticVariables::sliderVal > kThrottleOpened && Shown(finger)) {
        Show(finger, false);
        NextTuto();
    } else if (Shown(TutoText1)) {
        const GameManager* manager = GameManager::_manager.Get();
        if (manager && manager->distancefromEarth > kClimbed) {
            Show(TutoText1, false);
            NextTuto();
        }
    }
}

void TutorialManager::TutoForSecondLevel() {
    Show(finger, true);
    Show(seconfLevelTutoText, true);
    if (finger) {
        finger->GetTransform().SetPosition(touchPosForSlider);
        // MoveFrom makes this finger slide down onto the touch point, from y 1.3 to 1.0, the
        // reverse of the throttle lesson's upward slide.
        sk::Tween::MoveFrom(finger.Get(), {{"y", touchPosForSlider.y + kFingerSlide},
                                           {"time", 2},
                                           {"loopType", sk::LoopType::loop},
                                           {"easeType", sk::Ease::linear}});
    }
    Invoke("After1", kLandingLessonTime);
}

void TutorialManager::After1() {
    Show(finger, false);
    Show(seconfLevelTutoText, false);
}
