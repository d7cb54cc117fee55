/*
 * Chains two routines through a flag: SetLoadingDemo drains fVal and raises loadGame, then Update
 * lowers it and starts Check, which loads the target scene.
 */
#include "frontend/Loading.h"

#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"

void Loading::Start() {
    // The level-complete screen leaves the game paused; the countdown needs the clock running.
    sk::Time::SetTimeScale(1.0f);
    if (!levelname) levelname = "MainMenu";
    StopAllRoutines();
    StartRoutine(SetLoadingDemo());
}

void Loading::Update() {
    if (!loadGame) return;
    // Cleared before Check starts, or each later frame would begin another load.
    loadGame = false;
    StartRoutine(Check());
}

sk::Routine Loading::SetLoadingDemo() {
    while (fVal > 0.0f) {
        const double before = sk::Time::GameTime();
        co_await sk::WaitForSeconds{0.05f};
        // Uses the time that really passed: a wait of 0.06 s takes off 0.04. The last step may
        // leave fVal below 0.
        fVal -= kFallPerSecond * static_cast<float>(sk::Time::GameTime() - before);
        if (_movementShader) _movementShader->SetFloat("_Progress", fVal);
    }
    loadGame = true;
}

sk::Routine Loading::Check() {
    co_await sk::SceneManager::LoadSceneAsync(*levelname);
}

void Loading::Open(const std::string& scene) {
    levelname = scene;
    sk::SceneManager::LoadScene("Loading");
}
