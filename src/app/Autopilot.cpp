/*
 * Plays a mission by filling in the input state, one poll at a time. A poll lets go of the key
 * pressed the poll before, reports what changed in the mission, and, while there is no outcome,
 * presses buttons and steers. Whichever level object the game manager holds picks the goal, and
 * SteerToward turns that point and the plane's pose into axis values. Progress shows as a count
 * higher than at the last poll. The helpers that read the manager do not check it for null, so
 * they rely on Poll having found one first.
 */
#include "app/Autopilot.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <iomanip>

#include "app/PilotSteering.h"
#include "hud/UIManager.h"
#include "missions/GameManager.h"
#include "missions/Level1.h"
#include "missions/Level2.h"
#include "missions/Level3.h"
#include "missions/Level4.h"
#include "missions/Level5.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/physics/Rigidbody.h"

namespace app {
namespace {

// A landing aims this far above the zone's ground, low enough for the zone's test, high enough that the
// plane's belly never touches first.
constexpr float kFlareHeight = 4.0f;
// Measured over the ground, without height: inside this distance a landing stops holding height
// and starts to sink.
constexpr float kApproachDistance = 260.0f;

// An empty reference counts as not shown, so callers may pass objects that are already gone.
bool Shown(const sk::Ref<sk::GameObject>& object) {
    return object && object->ActiveInHierarchy();
}

// The nearest shown object with one of `tags`, by distance from `from`.
sk::GameObject* Nearest(std::initializer_list<const char*> tags, glm::vec3 from) {
    // Stays null when nothing is shown, which leaves the pilot without a goal.
    sk::GameObject* best = nullptr;
    float bestDistance = 0.0f;
    for (const char* tag : tags)
        for (sk::GameObject* object : sk::GameObject::FindGameObjectsWithTag(tag)) {
            if (!object->ActiveInHierarchy()) continue;
            const float d = glm::distance(object->GetTransform().Position(), from);
            // The strict comparison keeps the first object found on a tie, so earlier tags win.
            if (!best || d < bestDistance) best = object, bestDistance = d;
        }
    return best;
}

// Counts the empty references among the first `count` entries. The second bound in the loop keeps
// a count larger than the list from reading past its end.
int Destroyed(const std::vector<sk::Ref<sk::GameObject>>& objects, std::size_t count) {
    int gone = 0;
    for (std::size_t i = 0; i < count && i < objects.size(); ++i) gone += objects[i] ? 0 : 1;
    return gone;
}

}  // namespace

// A plane without a Rigidbody keeps the pose's default speed, and a manager without a current
// flight leaves the default tilt limit.
PlanePose PoseOf(sk::GameObject& plane, const GameManager& manager) {
    PlanePose pose;
    pose.position = plane.GetTransform().Position();
    pose.forward = plane.GetTransform().Forward();
    if (auto* body = plane.GetComponent<sk::Rigidbody>()) pose.speed = glm::length(body->Velocity());
    pose.heightAboveGround = manager.distancefromEarth;
    pose.airborne = GameManager::_flightState == FlightState::flying;
    if (manager._currentFlight) pose.maxTilt = manager._currentFlight->maxTilt;
    return pose;
}

void Autopilot::Poll(sk::InputState& state, float /*deltaSeconds*/) {
    // The release comes before the early returns below, so a key is let go even if the mission has
    // vanished or ended since it was pressed.
    if (released_) {
        state.keysHeld.erase(*released_);
        state.keysUp.insert(*released_);
        released_.reset();
    }
    GameManager* manager = GameManager::_manager.Get();
    if (!manager || !manager->_currentFlightGameObject) return;
    ReportEvents();
    // Events are still reported on the poll that sets the outcome, but from then on neither
    // buttons nor axes are touched.
    if (outcome_) return;
    PressButtons(state);
    if (const auto goal = NextGoal()) Fly(state, *goal);
}

// Gives nothing when the mission has no shown target left; Poll then leaves the axes as they are.
std::optional<Autopilot::Goal> Autopilot::NextGoal() const {
    const GameManager& manager = *GameManager::_manager.Get();
    const glm::vec3 at = manager._currentFlightGameObject->GetTransform().Position();
    sk::GameObject* target = nullptr;
    Goal goal;
    if (const Level1* rings = manager._level1) {
        // Rings are taken in list order, not by distance: the first one still shown is next.
        for (const auto& entry : rings->triggers)
            if (Shown(entry)) {
                target = entry.Get();
                break;
            }
    } else if (const Level2* landing = manager._level2) {
        target = landing->targetPoint.Get();
        goal.landing = true;
    } else if (manager._level3) {
        target = Nearest({"Target"}, at);
    } else if (manager._level4) {
        target = Nearest({"LevelStar"}, at);
        // Rock rings become the goal only when no star is shown, however near they are.
        if (!target) target = Nearest({"RocksRing"}, at);
    } else if (manager._level5) {
        target = Nearest({"FireRescue", "RescueDrop", "Rescue"}, at);
    }
    if (!target) return std::nullopt;
    goal.point = target->GetTransform().Position();
    if (goal.landing) {
        const float across = glm::length(glm::vec2(goal.point.x - at.x, goal.point.z - at.z));
        // The plane's height less its distance from the earth gives the ground below it. With the
        // plane at height 50, 48 above the ground, and the zone at 3, the ground is 2. At 400
        // across, the goal's height is 50; at 200 it is the lower of 3 and 2 plus the flare, so 6.
        const float ground = at.y - manager.distancefromEarth;
        // Far out, hold height toward the zone; near it, sink to just above its ground.
        if (across > kApproachDistance)
            goal.point.y = std::max(goal.point.y, at.y);
        else
            goal.point.y = std::min(goal.point.y, ground) + kFlareHeight;
        // Until here the flag meant a landing mission; from here it means the approach has begun,
        // which is how Fly reads it. Far out the plane so keeps its normal throttle.
        goal.landing = across <= kApproachDistance;
    }
    return goal;
}

void Autopilot::Fly(sk::InputState& state, const Goal& goal) {
    const GameManager& manager = *GameManager::_manager.Get();
    CourseSettings course;
    course.landing = goal.landing;
    // Only the approach cuts the throttle; otherwise the default of CourseSettings stands.
    if (goal.landing) course.throttle = 0.02f;
    const StickAndThrottle stick =
        SteerToward(PoseOf(*manager._currentFlightGameObject, manager), goal.point, course);
    state.axes["Horizontal"] = stick.horizontal;
    state.axes["Vertical"] = stick.vertical;
    state.axes["Throttle"] = stick.throttle;
}

// Presses at most one key per poll, because Press has room to remember just one for release.
void Autopilot::PressButtons(sk::InputState& state) {
    if (released_) return;
    UIManager* hud = UIManager::_uiManager.Get();
    // With the pause screen open, time standing still is no sign of a waiting OK, so Return is
    // held back.
    const bool paused = hud && Shown(hud->levelPause);
    const bool running =
        GameManager::_gameState == GameState::gamePlaying || GameManager::_gameState == GameState::gamePaused;
    // A frozen running world waits for an OK: the briefing's or the tutorial's.
    if (running && !paused && sk::Time::TimeScale() == 0.0f) return Press(state, sk::Key::Return);
    // A button that stays shown gets a fresh press at every poll, since Poll has just released the
    // last one.
    if (hud && Shown(hud->playArea) &&
        (Shown(hud->dropButton) || Shown(hud->fireDrop) || Shown(hud->rescueDrop)))
        Press(state, sk::Key::Space);
}

// The key goes down and is held in this poll; `released_` makes the next one take it out of the
// held keys. A second call in the same poll would overwrite it and leave the first key held.
void Autopilot::Press(sk::InputState& state, sk::Key key) {
    state.keysDown.insert(key);
    state.keysHeld.insert(key);
    released_ = key;
}

// The manager's clock holds the time left, so the time flown is the difference: 90 seconds allowed
// with 62.5 left gives 27.5.
float Autopilot::RunSeconds() const {
    const GameManager& manager = *GameManager::_manager.Get();
    return static_cast<float>(manager.gameCompletingTime) - manager.runningGameTime;
}

// Each counter starts at -1, so the first look only sets the starting count and prints nothing.
// Two events between polls give one line with the newer count.
void Autopilot::ReportEvents() {
    const GameManager& manager = *GameManager::_manager.Get();
    const auto line = [&](const char* what, int done, int total) {
        report_ << what << ' ' << done << '/' << total << " at " << std::fixed << std::setprecision(1)
                << RunSeconds() << " s\n"
                << std::flush;
    };
    if (const Level1* rings = manager._level1) {
        // The last trigger is not counted as a ring: 8 triggers make 7 rings. The empty case is
        // split off because subtracting 1 from an unsigned zero would wrap to a huge count.
        const std::size_t count = rings->triggers.empty() ? 0 : rings->triggers.size() - 1;
        const int passed = Destroyed(rings->triggers, count);
        if (passed > ringsPassed_ && ringsPassed_ >= 0) line("ring", passed, static_cast<int>(count));
        ringsPassed_ = passed;
    }
    if (const Level4* stars = manager._level4) {
        const int total = static_cast<int>(stars->_stars.size()) - 1;
        const int taken = static_cast<int>(stars->_stars.size()) - stars->StarsCount();
        if (taken > starsTaken_ && starsTaken_ >= 0) line("star", taken, total);
        starsTaken_ = taken;
    }
    if (const Level3* drops = manager._level3) {
        const int total = static_cast<int>(drops->childObjects.size());
        // What is no longer left has been made: 5 zones with 3 left is reported as 2/5.
        const int made = total - drops->ZonesLeft();
        if (made > dropsMade_ && dropsMade_ >= 0) line("drop", made, total);
        dropsMade_ = made;
    }
    // The flag keeps the win to one line, as the completed state can last for many polls.
    if (GameManager::_gameState == GameState::gameCompleted && !wonReported_) {
        wonReported_ = true;
        report_ << "won in " << std::fixed << std::setprecision(1) << RunSeconds() << " s of "
                << manager.gameCompletingTime << " s\n"
                << std::flush;
    }
    UIManager* hud = UIManager::_uiManager.Get();
    // A win becomes the outcome only when the level-complete screen is open, so the pilot keeps
    // polling in between. A fail below counts at once.
    if (wonReported_ && hud && Shown(hud->levelComplete)) outcome_ = 0;
    // The outcome test keeps a failed state that lasts from being reported again.
    if (GameManager::_gameState == GameState::gameFailed && !outcome_) {
        report_ << "failed at " << std::fixed << std::setprecision(1) << RunSeconds() << " s of "
                << manager.gameCompletingTime
                << " s: " << (GameManager::_flightState == FlightState::dead ? "crash" : "time up") << "\n"
                << std::flush;
        outcome_ = 1;
    }
}

}  // namespace app
