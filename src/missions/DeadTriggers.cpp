/*
 * Turns a contact into the end of the flight: it switches off its own volumes, plays the sound and
 * effect for water or solid ground, marks the plane dead and schedules the manager's fail step.
 * The shared _flightState lets several of these components on one plane produce a single crash.
 */
#include "missions/DeadTriggers.h"

#include "frontend/SoundsManager.h"
#include "missions/GameManager.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Collider.h"

namespace {
constexpr float kFailDelay = 2.0f;
}

void DeadTriggers::Start() {
    if (GameManager* manager = GameManager::_manager.Get()) blast = manager->blastParticle;
}

void DeadTriggers::OnTriggerEnter(sk::Collider& other) {
    const sk::GameObject* touched = other.GetGameObject();
    // Tagged objects never crash the plane, and neither does a contact after the run is won.
    if (!touched->CompareTag("Untagged") || GameManager::_gameState == GameState::gameCompleted) return;
    // Each volume crashes once; a second volume touching after the first finds the plane already dead.
    for (sk::Collider* volume : GetGameObject()->GetComponents<sk::Collider>()) volume->SetEnabled(false);
    if (GameManager::_flightState == FlightState::dead) return;

    GameManager* manager = GameManager::_manager.Get();
    SoundsManager* sounds = SoundsManager::_soundManager.Get();
    const glm::vec3 at = GetTransform().Position();
    if (touched->Name() == "Water") {
        if (sounds) sounds->PlaySound2(sounds->waterCrash);
        if (manager && manager->waterEffect) sk::Instantiate(manager->waterEffect, at);
    } else {
        if (sounds) sounds->PlaySound2(sounds->crash);
        if (blast) sk::Instantiate(blast, at, glm::quat(1, 0, 0, 0), &GetTransform());
    }
    GameManager::_flightState = FlightState::dead;
    // Called by name, so the string must match the entry in GameManager's method table.
    if (manager) manager->Invoke("OnLevelFail", kFailDelay);
}
