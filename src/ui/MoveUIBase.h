// The entry and exit motion of one UI element, played on command: a slide in from one side, a pop-in from
// a start scale, a pulse, a fade, or a move to a point. The element is put in its waiting place when the
// component is created and stays there until CallStart brings it home; Reverse sends it out again.
//
//   auto* m = panel->AddComponent<MoveUIBase>();
//   m->xDir = true; m->left = true; m->time = 0.4f; m->effectType = sk::Ease::easeOutBack;
//   ...  m->CallStart();   // later: m->Reverse();
#pragma once
#include <glm/glm.hpp>

#include "platform/core/Component.h"
#include "platform/tween/TweenArgs.h"

class MoveUIBase : public sk::Component {
public:
    bool xDir = false;
    bool yDir = false;
    bool left = false;  // with xDir: waits left of its place (else right)
    bool up = false;    // with yDir: waits above its place (else below)
    bool scale = false;
    bool popup = false;
    bool directPlay = false;
    float distance = 0.0f;  // kept for the scenes that set it; no motion reads it
    float time = 0.0f;      // 0 becomes 1 when created
    float delay = 0.0f;
    float revdelay = 0.0f;
    // The home coordinate of a slide (taken when created), the start scale of a pop-in, the step of a
    // pulse, or the first opacity of an image fade.
    float _val = 0.0f;
    sk::Ease effectType = sk::Ease::easeInQuad;
    sk::LoopType loopType = sk::LoopType::none;
    int addValue = 0;  // world units the element waits away from home; 0 becomes 1 when created
    glm::vec3 _pos{0.0f};
    bool alphaFade = false;
    bool withReverse = false;  // kept for the scenes that set it; no motion reads it
    bool moveToPos = false;
    bool ignoreTimeScale = false;  // only the horizontal entry slide honours it
    float temp = 0.0f;             // kept for the scenes that set it; no motion reads it

    void Awake() override;

    void CallStart();
    void Reverse();
    void CallWithReverse();

    const sk::MethodTable& Methods() const override;

private:
    void Call();
};
