// The first-play tutorial: four OK presses walk the frozen HUD (radar, speed, height, brake, mission),
// the fifth lets the world run and asks for throttle, then a climb above 30 units, and 5 s later the
// tutorial is marked done in the saved progress. Also the short landing lesson of the landing level.
#pragma once
#include <glm/glm.hpp>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

namespace sk::ui {
class Text;
}

class TutorialManager : public sk::Component {
public:
    sk::Ref<sk::GameObject> finger;
    glm::vec3 touchPosForSlider{0.0f};
    sk::Ref<sk::GameObject> mobileModel;
    sk::Ref<sk::GameObject> TutoText1, TutoText2;
    sk::Ref<sk::GameObject> seconfLevelTutoText;
    sk::Ref<sk::GameObject> speedMeterTuto, radarTuto, brakeTuto, heightTuto, objectiveTuto;
    sk::ui::Text* tutoText = nullptr;
    sk::Ref<sk::GameObject> blackTexture;
    sk::Ref<sk::GameObject> tutoBG;
    sk::Ref<sk::GameObject> okBtn;

    void OnEnable() override;
    void Start() override;
    void Update() override;
    const sk::MethodTable& Methods() const override;

    void NextTuto();
    void TutoForSecondLevel();
    void After();
    void After1();

    // The next step to run (0 before the first).
    int Step() const { return i; }

private:
    void InMotion(const sk::Ref<sk::GameObject>& marker, bool alongX, bool ignoreTimeScale = true);
    void ShowHint(const char* key);

    int i = 0;
    float Val = 0.0f;
};
