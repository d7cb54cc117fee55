// What each typed step does when its turn comes. Only what depends on the running game can fail here:
// an object or a scene that is not there, an expectation that is not met.
#include <cmath>
#include <cstdio>

#include "app/Runtime.h"
#include "app/ScriptRunner.h"
#include "app/ScriptValues.h"
#include "app/UserText.h"
#include "platform/core/GameObject.h"
#include "platform/gui/RectTransform.h"
#include "platform/gui/Text.h"
#include "platform/input/ScriptedInput.h"

namespace app {
namespace {

using namespace steps;

// The visitor for a step: std::visit picks the overload for the type the variant holds, and a step
// type without one does not compile. The overloads return nothing and report through the context,
// as a failure or a wait.
struct Runner {
    ScriptContext& c;

    // On null the failure is already recorded, so callers just return.
    sk::ScriptedInput* Input() {
        sk::ScriptedInput* input = c.runtime.Scripted();
        if (!input) c.failure = "input steps need the scripted input source";
        return input;
    }

    // Only passes the numbers on; BeforeFrame does the waiting, and with both at zero the next
    // step runs before the same frame.
    void operator()(const Wait& s) {
        c.waitFrames = s.frames;
        c.waitSeconds = s.seconds;
    }

    // Sets no wait, unlike the UI steps below: a Down and an Up on adjoining lines are both sent
    // before the same frame unless the script waits between them.
    void operator()(const Touch& s) {
        sk::ScriptedInput* input = Input();
        if (!input) return;
        switch (s.phase) {
            case Phase::Down:
                return input->TouchBegin(s.finger, s.at);
            case Phase::Move:
                return input->TouchMove(s.finger, s.at);
            case Phase::Up:
                return input->TouchEnd(s.finger);
        }
    }

    void operator()(const Pointer& s) {
        sk::ScriptedInput* input = Input();
        if (!input) return;
        switch (s.phase) {
            case Phase::Down:
                return input->PointerDown(s.at);
            case Phase::Move:
                return input->PointerMove(s.at);
            case Phase::Up:
                return input->PointerUp();
        }
    }

    void operator()(const Key& s) {
        sk::ScriptedInput* input = Input();
        if (!input) return;
        // Press passes both tests, so it sends the key down and then up within one step.
        if (s.action != KeyAction::Up) input->KeyDown(s.key);
        if (s.action != KeyAction::Down) input->KeyUp(s.key);
    }

    void operator()(const Axis& s) {
        sk::ScriptedInput* input = Input();
        if (!input) return;
        if (s.value)
            input->SetAxis(s.name, *s.value);
        else
            input->ClearAxis(s.name);
    }

    void operator()(const Tilt& s) {
        if (sk::ScriptedInput* input = Input()) input->SetTilt(s.g);
    }

    // The name is looked up first so that an unknown scene fails on this line. No wait is set, so
    // the steps that follow run before the next frame.
    void operator()(const Load& s) {
        sk::Engine& engine = c.runtime.Engine();
        for (const auto& entry : engine.Scenes())
            if (entry.name == s.scene) return static_cast<void>(engine.LoadScene(s.scene));
        c.Fail("a registered scene", Echo(s.scene));
    }

    // Goes through all objects rather than GameObject::Find, because the object to switch on is
    // usually an inactive one. Only the first object of that name is changed.
    void operator()(const Activate& s) {
        for (sk::GameObject* o : c.runtime.Engine().AllObjects()) {
            if (o->Name() != s.object) continue;
            o->SetActive(s.active);
            return;
        }
        c.Fail("an object named " + Echo(s.object), "none");
    }

    // Checked now rather than when the engine delivers it, so the failure names this line.
    void operator()(const Message& s) {
        const sk::GameObject* target = sk::GameObject::Find(s.object);
        if (!target) return c.Fail("an active object named " + Echo(s.object), "none");
        // One component with the method is enough, whichever it is.
        bool received = false;
        for (const auto& component : target->Components())
            received = received || component->Methods().Has(s.method);
        if (!received) return c.Fail("a method " + Echo(s.method) + " on " + Echo(s.object), "none");
        c.runtime.Engine().PostMessage(s.object, s.method, s.text);
    }

    // The screen centre of a named UI object, where press, release and click touch it.
    std::optional<glm::vec2> UiCentre(const std::string& name) {
        sk::GameObject* object = sk::GameObject::Find(name);
        if (!object) {
            c.Fail("an active UI object named " + Echo(name), "none");
            return std::nullopt;
        }
        const auto* rect = object->GetComponent<sk::ui::RectTransform>();
        const sk::Rect screen = rect ? rect->ScreenRect() : sk::Rect();
        if (!rect || screen.width <= 0.0f || screen.height <= 0.0f) {
            c.Fail(Echo(name) + " to be a UI object on a canvas",
                   rect ? "an empty rectangle" : "no RectTransform");
            return std::nullopt;
        }
        return screen.Center();
    }

    // Each waits until the UI has seen its touch, so a following step sees the effect. The scripted pointer
    // takes one press or release a frame, so a click's release comes a frame after its press.
    void operator()(const UiTouch& s) {
        sk::ScriptedInput* input = Input();
        // The object is looked up only when there is an input source; otherwise a second failure
        // could overwrite the first.
        const auto at = input ? UiCentre(s.object) : std::nullopt;
        if (!at) return;
        switch (s.action) {
            case UiAction::Press:
                input->PointerDown(*at);
                c.waitFrames = 1;
                return;
            case UiAction::Release:
                // Moves first so that the release lands on this object even when the press was on
                // another, which makes press A, release B a drag.
                input->PointerMove(*at);
                input->PointerUp();
                c.waitFrames = 1;
                return;
            case UiAction::Click:
                input->PointerDown(*at);
                input->PointerUp();
                // Both calls are made now, but the press is taken in the first frame and the
                // release in the second, so the next step has to wait for two.
                c.waitFrames = 2;
                return;
        }
    }

    void operator()(const ExpectScene& s) {
        const std::string& found = c.runtime.Engine().ActiveSceneName();
        if (found != s.name) c.Fail("scene " + Echo(s.name), Echo(found));
    }

    void operator()(const ExpectActive& s) {
        // One active object of the name makes it active, so expecting inactive needs all of them
        // to be inactive, or none to exist.
        bool found = false;
        for (sk::GameObject* o : c.runtime.Engine().AllObjects())
            if (o->Name() == s.object && o->ActiveInHierarchy()) found = true;
        if (found != s.active)
            c.Fail(Echo(s.object) + " " + (s.active ? "active" : "inactive or absent"),
                   found ? "active" : "inactive or absent");
    }

    void operator()(const ExpectSetting& s) {
        const std::string expected = "setting " + Echo(s.key) + " = " + Echo(s.value);
        const auto found = ReadScriptValue(c.runtime, "setting:" + s.key);
        if (!found) return c.Fail(expected, "no such setting");
        // Compared as text, not as numbers: a stored 1.0 reads as "1.0" and does not match an
        // expected 1.
        if (*found != s.value) c.Fail(expected, Echo(*found));
    }

    // The first active label of that name, else the first inactive one.
    void operator()(const ExpectText& s) {
        const sk::ui::Text* label = nullptr;
        bool labelActive = false;
        for (sk::GameObject* o : c.runtime.Engine().AllObjects()) {
            const auto* text = o->Name() == s.object ? o->GetComponent<sk::ui::Text>() : nullptr;
            // Once a label is held, only an active one may replace an inactive one. With inactive
            // A, inactive B, active C and active D in that order, A is taken, B skipped, C
            // replaces A and D is skipped.
            if (!text || (label && (labelActive || !o->ActiveInHierarchy()))) continue;
            label = text;
            labelActive = o->ActiveInHierarchy();
        }
        if (!label) return c.Fail("a text label named " + Echo(s.object), "none");
        if (label->text != s.value) c.Fail(Echo(s.object) + " showing " + Echo(s.value), Echo(label->text));
    }

    static bool Compare(double found, Op op, double wanted) {
        switch (op) {
            case Op::Equal:
                // The tolerance grows with the wanted value but never falls below 0.0001: wanting
                // 5000 accepts a difference of 0.5, wanting 0.2 one of 0.0001.
                return std::abs(found - wanted) <= 1e-4 * std::max(1.0, std::abs(wanted));
            case Op::NotEqual:
                return !Compare(found, Op::Equal, wanted);
            case Op::Less:
                // The ordering tests have no tolerance, so 0.99995 against 1 is both equal and
                // less.
                return found < wanted;
            case Op::LessOrEqual:
                return found <= wanted;
            case Op::Greater:
                return found > wanted;
            case Op::GreaterOrEqual:
                return found >= wanted;
        }
        return false;
    }

    void operator()(const ExpectValue& s) {
        const auto found = ReadScriptValue(c.runtime, s.name);
        if (!found) return c.Fail("a value named " + Echo(s.name), "none");
        const std::string expected = s.name + " " + s.opText + " " + s.value;
        if (!s.number) {  // a text value: flightState, scene ...
            // Fails when the match and the operator disagree: equal texts under !=, or different
            // texts under ==.
            if ((*found == s.value) != (s.op == Op::Equal)) c.Fail(expected, *found);
            return;
        }
        const auto number = ParseNumber(*found);
        // A value can read as words at the moment, such as "no plane"; against a number that fails
        // under every operator, != included.
        if (!number) return c.Fail(expected, Echo(*found));
        if (!Compare(*number, s.op, *s.number)) c.Fail(expected, *found);
    }

    void operator()(const Print& s) {
        const auto value = ReadScriptValue(c.runtime, s.name);
        if (!value) return c.Fail("a value named " + Echo(s.name), "none");
        std::printf("%s = %s\n", s.name.c_str(), value->c_str());
        // Stdout is usually buffered when it goes to a pipe or file; flushing puts the line out
        // now, in step with the run.
        std::fflush(stdout);
    }

    // The text was converted when the script was read, so nothing is left here that could be
    // refused.
    void operator()(const Set& s) { s.assign(); }
};

}  // namespace

// The visitor keeps a reference to the caller's context, which is how the failure and the waits
// get back to BeforeFrame.
void RunStep(const steps::Action& action, ScriptContext& context) {
    std::visit(Runner{context}, action);
}

}  // namespace app
