// Colour and opacity runs. They act on every colour carrier (sk::Tintable: UI images and texts, renderer
// materials, lights) of the object and of all its descendants, inactive ones included, so a child shown
// half-way through a fade matches its siblings.
#pragma once
#include <glm/glm.hpp>

#include <vector>

#include "platform/core/Object.h"
#include "platform/tween/TweenDriver.h"

namespace sk {

class Component;
class Tintable;

// The colour channels a request names (r, g, b, alpha) and their values.
struct ChannelSet {
    glm::bvec4 given{false};
    glm::vec4 values{0.0f};
};

class ColorTween : public TweenDriver {
public:
    enum class Goal {
        To,    // each carrier from its own colour to the given channels
        From,  // each carrier set to the given channels at the request, back to its colour then
    };
    ColorTween(Goal goal, const ChannelSet& channels) : goal_(goal), channels_(channels) {}
    void Request(GameObject& target) override;
    void Begin(GameObject& target) override;
    void Apply(GameObject& target, float p, Ease ease) override;

private:
    struct Carrier {
        Ref<Component> owner;  // the component behind `tint`, to notice its destruction
        Tintable* tint;
        glm::vec4 start;
        glm::vec4 end;
    };
    void Collect(GameObject& target);
    void Write(Carrier& carrier, const glm::vec4& color) const;

    Goal goal_;
    ChannelSet channels_;
    std::vector<Carrier> carriers_;
};

}  // namespace sk
