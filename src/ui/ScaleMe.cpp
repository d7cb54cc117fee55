#include "ui/ScaleMe.h"

#include "platform/core/GameObject.h"
#include "platform/tween/Tween.h"

void ScaleMe::OnEnable() {
    for (size_t i = 0; i < buttons.size(); ++i) {
        if (!buttons[i]) continue;
        const float wait = (delay + static_cast<float>(i)) * buttonQueDelay;
        sk::Tween::ScaleFrom(
            buttons[i].Get(),
            {{"x", 0}, {"y", 0}, {"time", time}, {"islocal", true}, {"delay", wait}, {"easetype", easetype}});
    }
}

void ScaleMe::OnDisable() {
    // Runs on an inactive object only pause; stop them, or the next enabling would replay over them.
    for (const auto& button : buttons) {
        if (!button) continue;
        sk::Tween::Stop(button.Get());
        button->GetTransform().SetLocalScale(glm::vec3(1.0f));
    }
}
