// A pilot that flies the run's mission through the inputs a player has: the steering axes, the throttle
// axis of a gamepad's trigger, and keys for the on-screen buttons (Enter for the briefing's and the
// tutorial's OK, Space for a drop, G for the landing gear). It never moves the plane itself. In a window
// it is a demo; headless it reports each mission event in one line and ends the run at the outcome.
#pragma once
#include <optional>
#include <ostream>
#include <string>

#include <glm/glm.hpp>

#include "app/PilotSteering.h"
#include "platform/input/InputSource.h"

class GameManager;
namespace sk {
class GameObject;
}

namespace app {

// Where `plane` is and points, as the flight model of `manager`'s run reports it.
PlanePose PoseOf(sk::GameObject& plane, const GameManager& manager);

class Autopilot : public sk::InputSource {
public:
    // Event lines go to `report`, which must outlive the pilot.
    explicit Autopilot(std::ostream& report) : report_(report) {}

    void Poll(sk::InputState& state, float deltaSeconds) override;

    // 0 once the level-complete screen has opened, 1 once the run has failed; nothing before.
    std::optional<int> Outcome() const { return outcome_; }

private:
    struct Goal {
        glm::vec3 point{0.0f};
        bool landing = false;
    };
    std::optional<Goal> NextGoal() const;
    void Fly(sk::InputState& state, const Goal& goal);
    void PressButtons(sk::InputState& state);
    void Press(sk::InputState& state, sk::Key key);
    void ReportEvents();
    float RunSeconds() const;

    std::ostream& report_;
    std::optional<int> outcome_;
    std::optional<sk::Key> released_;  // a key pressed last frame, let go this one
    int ringsPassed_ = -1, starsTaken_ = -1, dropsMade_ = -1;
    bool wonReported_ = false;
};

}  // namespace app
