#include "app/FlightTrace.h"

#include "flight/FlightControllWithPhysics.h"
#include "missions/GameManager.h"
#include "platform/core/Engine.h"
#include "platform/core/Time.h"
#include "state/StaticVariables.h"

namespace app {
namespace {

const char* StateName(FlightState s) {
    switch (s) {
        case FlightState::flying: return "flying";
        case FlightState::onGround: return "onGround";
        case FlightState::dead: return "dead";
    }
    return "?";
}

FlightControllWithPhysics* CurrentPlane() {
    GameManager* manager = GameManager::_manager.Get();
    if (manager && manager->_currentFlightGameObject)
        return manager->_currentFlightGameObject->GetComponent<FlightControllWithPhysics>();
    for (sk::GameObject* o : sk::Engine::Current().AllObjects())
        if (auto* plane = o->GetComponent<FlightControllWithPhysics>()) return plane;
    return nullptr;
}

}  // namespace

bool FlightTrace::Open(const std::string& path, std::string& error) {
    out_.open(path, std::ios::out | std::ios::trunc);
    if (!out_) error = "--trace: cannot write " + path;
    return static_cast<bool>(out_);
}

std::optional<nlohmann::json> FlightTrace::Sample() {
    FlightControllWithPhysics* plane = CurrentPlane();
    if (!plane) return std::nullopt;
    const sk::Transform& t = plane->GetTransform();
    const glm::vec3 p = t.Position();
    const glm::vec3 e = t.EulerAngles();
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

void FlightTrace::Record() {
    if (!out_) return;
    if (auto line = Sample()) out_ << line->dump() << '\n';
}

}  // namespace app
