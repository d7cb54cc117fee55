/*
 * Writes one line of JSON per recorded frame, with values gathered from the plane, the game
 * manager and the shared state. Open comes first, then Record each frame, then Close. The file
 * handle is also the on-off switch: while it is empty, Record and Close succeed without doing
 * anything.
 */
#include "app/FlightTrace.h"

#include <cerrno>
#include <cstring>

#include "flight/FlightControllWithPhysics.h"
#include "missions/GameManager.h"
#include "platform/core/Engine.h"
#include "platform/core/Time.h"
#include "state/StaticVariables.h"

namespace app {
namespace {

const char* StateName(FlightState s) {
    switch (s) {
        case FlightState::flying:
            return "flying";
        case FlightState::onGround:
            return "onGround";
        case FlightState::dead:
            return "dead";
    }
    return "?";
}

// Prefers the mission's own plane; without one, the first object carrying the flight component
// will do, so scenes outside a mission can be traced too.
FlightControllWithPhysics* CurrentPlane() {
    GameManager* manager = GameManager::_manager.Get();
    if (manager && manager->_currentFlightGameObject)
        return manager->_currentFlightGameObject->GetComponent<FlightControllWithPhysics>();
    for (sk::GameObject* o : sk::Engine::Current().AllObjects())
        if (auto* plane = o->GetComponent<FlightControllWithPhysics>()) return plane;
    return nullptr;
}

}  // namespace

sk::Status FlightTrace::Open(const std::string& path) {
    path_ = path;
    // Cleared so that a failure which sets no errno is not explained with an old, unrelated error.
    errno = 0;
    file_.reset(std::fopen(path.c_str(), "w"));
    if (!file_) return WriteError(errno);
    return sk::Success();
}

sk::Failure FlightTrace::WriteError(int error) const {
    return sk::Fail("--trace: cannot write " + path_ +
                    (error ? std::string(": ") + std::strerror(error) : ""));
}

std::optional<nlohmann::json> FlightTrace::Sample() {
    FlightControllWithPhysics* plane = CurrentPlane();
    if (!plane) return std::nullopt;
    const sk::Transform& t = plane->GetTransform();
    const glm::vec3 p = t.Position();
    const glm::vec3 e = t.EulerAngles();
    // The manager may be missing here, in which case the speed is taken from the plane's own,
    // doubled.
    GameManager* manager = GameManager::_manager.Get();
    return nlohmann::json{{"frame", sk::Time::FrameCount()},
                          {"time", sk::Time::GameTime()},
                          {"throttle", StaticVariables::sliderVal},
                          {"thrust", plane->velocityToAdd},
                          {"height", plane->distance},
                          {"speed", manager ? manager->flightSpeed : plane->flightSpeed * 2.0f},
                          {"state", StateName(GameManager::_flightState)},
                          {"position", {p.x, p.y, p.z}},
                          {"euler", {e.x, e.y, e.z}}};
}

sk::Status FlightTrace::Record() {
    if (!file_) return sk::Success();
    const auto sample = Sample();
    if (!sample) return sk::Success();
    const std::string line = sample->dump() + '\n';
    errno = 0;
    if (std::fwrite(line.data(), 1, line.size(), file_.get()) == line.size()) return sk::Success();
    // Saved before the file is closed, because closing may change errno.
    const int error = errno;
    // Dropping the file switches the recorder off, so a full disk is reported once and not on
    // every later frame.
    file_.reset();
    return WriteError(error);
}

sk::Status FlightTrace::Close() {
    if (!file_) return sk::Success();
    errno = 0;
    const bool flushed = std::fflush(file_.get()) == 0;
    const int error = errno;
    // `release` gives up ownership first, or the pointer would close the file a second time. The
    // close runs even after a failed flush, whose errno was kept above.
    const bool closed = std::fclose(file_.release()) == 0;
    if (!flushed || !closed) return WriteError(flushed ? errno : error);
    return sk::Success();
}

}  // namespace app
