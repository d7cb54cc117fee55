/*
 * Fades a captured list of colour carriers, each between its own two colours. A From run captures
 * and jumps to its start in Request, a To run captures in Begin, and Apply blends whatever list
 * that left, so it changes nothing before the capture.
 */
#include "platform/tween/ColorTween.h"

#include "platform/core/GameObject.h"
#include "platform/core/Tintable.h"

namespace sk {

void ColorTween::Collect(GameObject& target) {
    carriers_.clear();
    for (Component* c : target.GetComponentsInChildren<Component>(true))
        if (auto* tint = dynamic_cast<Tintable*>(c)) {
            const glm::vec4 color = tint->GetColor();
            carriers_.push_back(Carrier{Ref<Component>(c), tint, color, color});
        }
}

void ColorTween::Write(Carrier& carrier, const glm::vec4& color) const {
    // Channels not given are read again at each write, so another run can drive alpha while this
    // one drives r, g and b.
    glm::vec4 current = carrier.tint->GetColor();
    for (int i = 0; i < 4; ++i)
        if (channels_.given[i]) current[i] = color[i];
    carrier.tint->SetColor(current);
}

void ColorTween::Request(GameObject& target) {
    if (goal_ != Goal::From) return;
    Collect(target);
    for (Carrier& carrier : carriers_) {
        for (int i = 0; i < 4; ++i)
            if (channels_.given[i]) carrier.start[i] = channels_.values[i];
        Write(carrier, carrier.start);
    }
}

void ColorTween::Begin(GameObject& target) {
    if (goal_ != Goal::To) return;
    Collect(target);
    for (Carrier& carrier : carriers_)
        for (int i = 0; i < 4; ++i)
            if (channels_.given[i]) carrier.end[i] = channels_.values[i];
}

void ColorTween::Apply(GameObject& /*target*/, float p, Ease ease) {
    const float f = Evaluate(ease, p);
    for (Carrier& carrier : carriers_)
        if (carrier.owner) Write(carrier, glm::mix(carrier.start, carrier.end, f));
}

}  // namespace sk
