/*
 * Plays one element's motions from its flags, with _val carrying state between the steps. Awake
 * saves a slide's home coordinate there before moving the element to its waiting place, CallStart
 * and Call start the tweens that bring it in, and Reverse sends it out. CallWithReverse plays the
 * slide alone and books Reverse by name. The flags are tested separately, so one call can start
 * several tweens on the same object.
 */
#include "ui/MoveUIBase.h"

#include "platform/core/GameObject.h"
#include "platform/gui/Image.h"
#include "platform/gui/Text.h"
#include "platform/tween/Tween.h"

namespace {

const glm::vec4 kTransparentWhite{1.0f, 1.0f, 1.0f, 0.0f};

}  // namespace

const sk::MethodTable& MoveUIBase::Methods() const {
    // Invoke takes a method by its name, so the entry "Reverse" must stay equal to the string
    // CallWithReverse passes.
    static const auto table = sk::MethodTable()
                                  .Add("CallStart", &MoveUIBase::CallStart)
                                  .Add("Reverse", &MoveUIBase::Reverse)
                                  .Add("CallWithReverse", &MoveUIBase::CallWithReverse);
    return table;
}

void MoveUIBase::Awake() {
    // Scenes that leave these at 0 still get a visible one-unit, one-second motion.
    if (addValue == 0) addValue = 1;
    if (time == 0.0f) time = 1.0f;

    sk::Transform& t = GetTransform();
    if (xDir) {
        glm::vec3 p = t.Position();
        // Home is read before the element moves, because the slide later returns to this number.
        // With home x at 5, addValue 3 and left set, _val is 5 and the element waits at 2.
        _val = p.x;
        p.x = left ? _val - static_cast<float>(addValue) : _val + static_cast<float>(addValue);
        t.SetPosition(p);
    }
    if (yDir) {
        glm::vec3 p = t.Position();
        _val = p.y;
        p.y = up ? _val + static_cast<float>(addValue) : _val - static_cast<float>(addValue);
        t.SetPosition(p);
    }
    if (alphaFade) {
        if (auto* image = GetGameObject()->GetComponent<sk::ui::Image>()) {
            image->color = glm::vec4(0.5f, 0.5f, 0.5f, _val);
        } else if (auto* text = GetGameObject()->GetComponent<sk::ui::Text>()) {
            text->color = kTransparentWhite;
        }
    }
    // Comes last because CallStart reads the time and _val settled above.
    if (directPlay) CallStart();
}

void MoveUIBase::CallStart() {
    sk::GameObject* self = GetGameObject();
    if (popup) {
        // A start scale of 0 counts as unset and becomes -0.1, a small mirrored size. The new
        // value stays in _val, so later calls start from it too.
        if (_val == 0.0f) _val = -0.1f;
        sk::Tween::ScaleFrom(self, {{"x", _val},
                                    {"y", _val},
                                    {"time", time},
                                    {"delay", delay},
                                    {"looptype", loopType},
                                    {"easetype", effectType}});
    }
    if (scale) {
        // After a pop-in in the same call _val is no longer 0, so this default applies only to a
        // pulse without one.
        if (_val == 0.0f) _val = -0.02f;
        sk::Tween::ScaleAdd(self, {{"x", _val},
                                   {"y", _val},
                                   {"time", time},
                                   {"delay", delay},
                                   {"looptype", loopType},
                                   {"easetype", effectType}});
    }
    if (alphaFade) {
        if (self->GetComponent<sk::ui::Image>()) {
            sk::Tween::FadeTo(self,
                              {{"alpha", 0.5f}, {"time", time}, {"delay", delay}, {"LoopType", loopType}});
        } else {
            // ColorFrom runs from the given alpha to the colour the text has now, so the text must
            // be opaque before it starts; left clear, it would fade from nothing to nothing.
            if (auto* text = self->GetComponent<sk::ui::Text>()) text->color = glm::vec4(1.0f);
            sk::Tween::ColorFrom(self, {{"alpha", 0}, {"delay", delay}, {"time", time}});
        }
    }
    if (moveToPos) {
        sk::Tween::MoveTo(self, {{"position", _pos},
                                 {"looptype", loopType},
                                 {"time", time},
                                 {"easeType", effectType},
                                 {"delay", delay}});
    }
    // An element that fades gets no slide from CallStart, even with xDir or yDir set.
    if (!alphaFade) Call();
}

void MoveUIBase::Call() {
    sk::GameObject* self = GetGameObject();
    if (xDir) {
        sk::Tween::MoveTo(self, {{"x", _val},
                                 {"looptype", loopType},
                                 {"time", time},
                                 {"easeType", effectType},
                                 {"delay", delay},
                                 {"ignoreTimeScale", ignoreTimeScale}});
    }
    if (yDir) {
        // The vertical slide always follows the time scale: it stays put while the game is frozen.
        sk::Tween::MoveTo(self, {{"y", _val},
                                 {"looptype", loopType},
                                 {"time", time},
                                 {"easeType", effectType},
                                 {"delay", delay}});
    }
}

void MoveUIBase::Reverse() {
    sk::GameObject* self = GetGameObject();
    // Always one unit off home, on the side the element came from, whatever addValue placed it at.
    if (xDir) {
        // With home x at 5 and left set, the exit ends at 4, even if an addValue of 3 had made the
        // element wait at 2.
        sk::Tween::MoveTo(self, {{"x", left ? _val - 1.0f : _val + 1.0f},
                                 {"looptype", loopType},
                                 {"time", time},
                                 {"delay", revdelay},
                                 {"easeType", effectType}});
    }
    if (yDir) {
        sk::Tween::MoveTo(self, {{"y", up ? _val + 1.0f : _val - 1.0f},
                                 {"looptype", loopType},
                                 {"time", time},
                                 {"delay", revdelay},
                                 {"easeType", effectType}});
    }
    if (alphaFade) {
        if (self->GetComponent<sk::ui::Image>()) {
            sk::Tween::FadeTo(self, {{"a", 0}, {"time", 0.5f}, {"delay", revdelay}, {"looptype", loopType}});
        } else {
            // A text flashes out: opaque at once, clear after a tenth of a second.
            if (auto* text = self->GetComponent<sk::ui::Text>()) text->color = kTransparentWhite;
            // Runs from opaque to the clear colour just assigned, so that assignment has to come
            // first.
            sk::Tween::ColorFrom(self, {{"alpha", 1}, {"delay", delay}, {"time", 0.1f}});
        }
    }
}

void MoveUIBase::CallWithReverse() {
    sk::GameObject* self = GetGameObject();
    // A transient message: the slide runs in real time, so it shows even while the game is frozen; the
    // exit is a delayed call in game time, a second after the slide should have ended.
    if (xDir) {
        sk::Tween::MoveTo(self, {{"x", _val},
                                 {"delay", delay},
                                 {"looptype", loopType},
                                 {"time", time},
                                 {"easeType", effectType},
                                 {"ignoretimescale", true}});
    }
    if (yDir) {
        sk::Tween::MoveTo(self, {{"y", _val},
                                 {"delay", delay},
                                 {"looptype", loopType},
                                 {"time", time},
                                 {"easeType", effectType},
                                 {"ignoretimescale", true}});
    }
    // With time 0.4 Reverse is called after 1.4 s. The delay is not counted: at normal game speed
    // a delay of 0.5 ends the slide at 0.9 s and leaves 0.5 s before Reverse, whose slide then
    // waits revdelay.
    Invoke("Reverse", time + 1.0f);
}
