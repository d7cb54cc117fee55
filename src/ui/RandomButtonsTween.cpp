/*
 * OnEnable stores a random index and starts the pulse on that button; OnDisable finds the same
 * button again through Picked, which gives null for an index the list no longer covers.
 */
#include "ui/RandomButtonsTween.h"

#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/tween/Tween.h"

void RandomButtonsTween::OnEnable() {
    if (buttons.empty()) return;  // nothing to pick from
    randomNum = sk::Random::Range(0, static_cast<int>(buttons.size()));
    if (sk::GameObject* button = Picked()) {
        sk::Tween::ScaleTo(button, {{"x", 1.1f},
                                    {"y", 1.1f},
                                    {"time", 0.35f},
                                    {"looptype", sk::LoopType::pingPong},
                                    {"easetype", sk::Ease::easeOutSine}});
    }
}

void RandomButtonsTween::OnDisable() {
    if (sk::GameObject* button = Picked()) {
        sk::Tween::Stop(button);
        // Stopping can leave the button at a size between 1 and 1.1, so the scale is set back by
        // hand.
        button->GetTransform().SetLocalScale(glm::vec3(1.0f));
    }
}

sk::GameObject* RandomButtonsTween::Picked() const {
    if (randomNum < 0 || randomNum >= static_cast<int>(buttons.size())) return nullptr;
    return buttons[static_cast<size_t>(randomNum)].Get();
}
