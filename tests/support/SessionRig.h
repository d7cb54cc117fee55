// The flying scene as the session tests drive it: started, the briefing closed, and handles to the run's
// manager, plane and screens; heights of the ground by ray.
#pragma once
#include <optional>
#include <string>

#include "missions/GameManager.h"
#include "platform/physics/Rigidbody.h"
#include "support/TestGame.h"

namespace test {

class SessionRig {
public:
    // `setUp` runs on the fresh engine before the flying scene is built.
    explicit SessionRig(const std::function<void()>& setUp = {});

    // Lets the start's 0.8 s pass and presses the briefing's OK.
    void PastTheBriefing();
    // Frames of 1/60 s until `seconds` of the run's own (scaled) clock have passed, or as many frames as
    // those seconds hold when the world freezes meanwhile.
    void GameSeconds(double seconds);
    bool Active(const std::string& name) const;

    TestGame game;
    GameManager* manager = nullptr;
    sk::GameObject* plane = nullptr;
    sk::Rigidbody* body = nullptr;
};

// The ground's height under (x, z): the terrain's height field, looking through everything on it.
std::optional<float> GroundHeight(float x, float z);

}  // namespace test
