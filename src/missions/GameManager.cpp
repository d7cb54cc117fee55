/*
 * Takes one flight from set-up to its result. Start settles the plane and level, builds the plane
 * through SetFlight and opens the time limit, which Update counts down. A run ends through
 * OnLevelWIn, OnLevelFail or a time-out, and _gameState decides which still counts: a failed run
 * can't be won, a completed one can't be failed. Later steps are chained by Invoke under the names
 * in Methods, while pause, help and failure hold the game through the shared time scale. Start and
 * Update do nothing until _levelsManager is set.
 */
#include "missions/GameManager.h"

#include <algorithm>

#include "flight/CameraFollow.h"
#include "flight/FinishCamera.h"
#include "frontend/Menu.h"
#include "frontend/SoundsManager.h"
#include "host/ClientIdeSystem.h"
#include "hud/UIManager.h"
#include "missions/LeaveForMenu.h"
#include "missions/LevelComplete.h"
#include "missions/LevelFail.h"
#include "missions/LevelsManager.h"
#include "missions/TutorialManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/render/Camera.h"
#include "state/StaticVariables.h"

namespace {

constexpr float kFreezeDelay = 0.8f;
constexpr float kWinSoundDelay = 1.0f;
constexpr float kWinScreenDelay = 2.0f;
constexpr float kFailFreezeDelay = 4.0f;
constexpr int kBoxesPerDrop = 5;
constexpr float kBoxInterval = 0.1f;
constexpr float kBoxDrop = 5.0f;

// An unset or vanished object is skipped, so callers can pass optional scene references unchecked.
void Show(const sk::Ref<sk::GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

SoundsManager* Sounds() {
    return SoundsManager::_soundManager.Get();
}

// Takes a member pointer rather than a clip, so the clip is read only once the sound manager is
// known to exist.
void PlaySecond(sk::AudioClipPtr SoundsManager::*clip) {
    if (SoundsManager* sounds = Sounds()) sounds->PlaySound2(sounds->*clip);
}

// The fail screen of this scene: its component registers only once the screen has been shown, and a
// time-out must hide a message before that.
LevelFail* FailScreen() {
    if (UIManager* ui = UIManager::_uiManager.Get(); ui && ui->levelFail)
        if (auto* fail = ui->levelFail->GetComponent<LevelFail>()) return fail;
    return LevelFail::instance.Get();
}

}  // namespace

const sk::MethodTable& GameManager::Methods() const {
    // Invoke finds a step by these strings, so renaming a method means changing its entry and each
    // caller, such as the "OnLevelFail" in DeadTriggers. The table is built once and shared.
    static const auto table = sk::MethodTable()
                                  .Add("AfterStart", &GameManager::AfterStart)
                                  .Add("WinSound", &GameManager::WinSound)
                                  .Add("AfterWin", &GameManager::AfterWin)
                                  .Add("AfterFail", &GameManager::AfterFail)
                                  .Add("OnLevelWIn", &GameManager::OnLevelWIn)
                                  .Add("OnLevelFail", &GameManager::OnLevelFail)
                                  .Add("OnLevelPause", &GameManager::OnLevelPause)
                                  .Add("OnLevelFailClose", &GameManager::OnLevelFailClose)
                                  .Add("InfoOk", &GameManager::InfoOk)
                                  .Add("NextTutorial", &GameManager::NextTutorial)
                                  .Add("SetBox", &GameManager::SetBox)
                                  .Add("OpenUpgrade", &GameManager::OpenUpgrade)
                                  .Add("Drop", &GameManager::Drop)
                                  .Add("FireDrop", &GameManager::FireDrop)
                                  .Add("RescueDrop", &GameManager::RescueDrop);
    return table;
}

void GameManager::OnEnable() {
    if (!_manager) _manager = this;
}

// Clears the registration only if it is its own, so a second manager going away can't unregister
// the first.
void GameManager::OnDisable() {
    if (_manager.Get() == this) _manager = nullptr;
}

void GameManager::Start() {
    // The test grounds carry no levels: there the manager is only the registry the plane reports to.
    if (!_levelsManager) return;
    // The plane is stored counting from 0 but the level from 1: flightNumber 2 is stored as 1,
    // while levelNumber 3 stays 3. This must come before SetFlight, which reads both.
    if (!Menu::cameFromMenu) {
        StaticVariables::selectedFlight = flightNumber - 1;
        StaticVariables::selectedLevel = levelNumber;
    }
    Show(levelInfoOnStart, false);
    if (UIManager* ui = UIManager::_uiManager.Get()) ui->ChangeLandingGearTexture();
    _tutoManager = GetGameObject()->GetComponent<TutorialManager>();
    // The shared state starts as gameCompleted, in which Update ignores the clock, so the run has
    // to be marked as playing here.
    _gameState = GameState::gamePlaying;
    starsScore = 0;
    SetFlight();
    levelScore = StaticVariables::currentLevelScore;
    if (SoundsManager* sounds = Sounds()) {
        sounds->StopSound(sounds->menuSound);
        sounds->PlaySound2(sounds->voiceOnStart);
    }
    Invoke("AfterStart", kFreezeDelay);
    currentGameTime = static_cast<float>(sk::Time::GameTime());
    const auto& limits = _levelsManager->levelCompletingTimes;
    // Level 3 reads entry 2; a level beyond the list uses the last limit, so level 12 with 10
    // entries reads entry 9.
    const int index = std::clamp(StaticVariables::selectedLevel - 1, 0, static_cast<int>(limits.size()) - 1);
    gameCompletingTime = limits.empty() ? 0 : limits[index];
    runningGameTime = static_cast<float>(gameCompletingTime);
}

void GameManager::SetFlight() {
    selectedFlight = StaticVariables::selectedFlight;
    selectedLevel = StaticVariables::selectedLevel - 1;
    // A plane needs both a holder and a template, so the shorter list sets the count; levels and
    // start positions are paired the same way.
    const int planes = static_cast<int>(std::min(flights.size(), flightsPrefab.size()));
    const int levels = static_cast<int>(std::min(_levelsManager->allLevls.size(), flightPositions.size()));
    // A bad plane number is refused, not clamped as the level is below, and the function leaves
    // before it touches the scene.
    if (selectedFlight < 0 || selectedFlight >= planes || levels == 0) {
        sk::log::Error("no plane {} among the {} of the flying scene", selectedFlight + 1, planes);
        return;
    }
    sk::GameObject* plane = sk::Instantiate(flightsPrefab[selectedFlight]);
    plane->GetTransform().SetParent(&flights[selectedFlight]->GetTransform(), false);
    plane->GetTransform().SetLocalPosition(glm::vec3(0.0f));
    plane->GetTransform().SetLocalEulerAngles(glm::vec3(0.0f));
    plane->SetActive(true);
    if (selectedLevel < 0) selectedLevel = 0;
    selectedLevel = std::min(selectedLevel, levels - 1);
    if (_levelsManager->allLevls[selectedLevel]) _levelsManager->allLevls[selectedLevel]->SetActive(true);
    flightParent->GetTransform().SetParent(&flightPositions[selectedLevel]->GetTransform(), false);
    flightParent->GetTransform().SetLocalPosition(glm::vec3(0.0f));
    flightParent->GetTransform().SetLocalEulerAngles(glm::vec3(0.0f));

    // The chase camera starts behind the plane in use and the finish camera watches it.
    if (sk::Camera* main = sk::Camera::Main()) {
        if (auto* follow = main->GetGameObject()->GetComponent<CameraFollow>()) {
            follow->target = plane;
            // The offset follows the world axes, not the plane's heading: a plane at (0, 100, 0)
            // puts the camera at (0, 112, -70).
            main->GetTransform().SetPosition(plane->GetTransform().Position() +
                                             glm::vec3(0.0f, 12.0f, -70.0f));
        }
    }
    if (finishCamera) {
        if (auto* finish = finishCamera->GetComponent<FinishCamera>()) finish->target = plane;
        finishCamera->GetTransform().SetParent(&plane->GetTransform(), false);
    }
    for (const auto* anchor : {&starParticlePos, &ringParticlePos, &boostParticelPos})
        if (*anchor) (*anchor)->GetTransform().SetParent(&plane->GetTransform(), false);
}

void GameManager::AfterStart() {
    // Level 5 starts without the freeze and the info panel. The start delay gives its script time
    // to register itself in _level5 first.
    if (_level5) return;
    if (StaticVariables::tutoShown != "false") Show(levelInfoOnStart, true);
    sk::Time::SetTimeScale(0.0f);
}

void GameManager::InfoOk() {
    PlaySecond(&SoundsManager::helpSound);
    Show(levelInfoOnStart, false);
    sk::Time::SetTimeScale(1.0f);
}

void GameManager::NextTutorial() {
    PlaySecond(&SoundsManager::helpSound);
    if (_tutoManager) _tutoManager->NextTuto();
}

void GameManager::Update() {
    if (!_levelsManager) return;
    // Once the run has ended, the remaining time keeps its last value and no time-out can follow.
    if (_gameState == GameState::gameCompleted || _gameState == GameState::gameFailed) return;
    const float now = static_cast<float>(sk::Time::GameTime());
    // Start time minus now plus the limit: a run begun at 12 s with a 90 s limit has 72 s left at
    // 30 s.
    runningGameTime = currentGameTime - now + static_cast<float>(gameCompletingTime);
    if (now - currentGameTime < static_cast<float>(gameCompletingTime)) return;
    runningGameTime = 0.0f;
    // The fail screen holds a message for each cause. A time-out hides the crash one, and
    // OnLevelFail hides the time-up one.
    if (LevelFail* fail = FailScreen()) Show(fail->crashed, false);
    Fail();
}

void GameManager::Fail() {
    // Set first: this state stops Update from reporting the time-out again every frame and makes
    // OnLevelWIn refuse a late win.
    _gameState = GameState::gameFailed;
    PlaySecond(&SoundsManager::failVoice);
    // Counted from the failure, not the contact: after a crash, the 2 s wait in DeadTriggers comes
    // on top, about 6 s in all.
    Invoke("AfterFail", kFailFreezeDelay);
    if (UIManager* ui = UIManager::_uiManager.Get()) {
        Show(ui->levelFail, true);
        Show(ui->playArea, false);
    }
}

void GameManager::OnLevelWIn() {
    ClientIdeSystem::Control("ADShowNative", "103", true);
    // The flag, not gameCompleted, marks a repeat, because Level2 sets that state before calling;
    // testing the state here would lose its wins.
    if (_gameState == GameState::gameFailed || winSequenceStarted) return;
    winSequenceStarted = true;
    _gameState = GameState::gameCompleted;
    Show(finishCamera, true);
    Invoke("WinSound", kWinSoundDelay);
}

void GameManager::WinSound() {
    PlaySecond(&SoundsManager::completeVoice);
    // Chained from the sound step, so the win screen appears about 3 s after the win: 1 s to the
    // voice, then 2 s more.
    Invoke("AfterWin", kWinScreenDelay);
}

void GameManager::AfterWin() {
    UIManager* ui = UIManager::_uiManager.Get();
    if (ui) {
        Show(ui->levelComplete, true);
        Show(ui->playArea, false);
    }
    Show(finishCamera, false);
    _gameState = GameState::gameCompleted;
    // The animations start only after the screen has been switched on above.
    if (ui && ui->levelComplete)
        if (auto* complete = ui->levelComplete->GetComponent<LevelComplete>()) complete->CallAllAnimatins();
    PlaySecond(&SoundsManager::levelComplete);
}

void GameManager::OnLevelFail() {
    ClientIdeSystem::Control("ADShowNative", "104", true);
    // A crash reports 2 s late, so the run may have been won in the meantime; the win then stands.
    if (_gameState == GameState::gameCompleted) return;
    Fail();
    if (LevelFail* fail = FailScreen()) Show(fail->timeUp, false);
}

void GameManager::AfterFail() {
    sk::Time::SetTimeScale(0.0f);
}

// Leaves _gameState as it was; the pause rests on the time scale alone.
void GameManager::OnLevelPause() {
    ClientIdeSystem::Control("ADShowNative", "101", true);
    if (UIManager* ui = UIManager::_uiManager.Get()) {
        Show(ui->levelPause, true);
        Show(ui->playArea, false);
    }
    sk::Time::SetTimeScale(0.0f);
}

// Undoes OnLevelPause: it swaps the pause screen for the play area and lets time run again.
void GameManager::OnLevelFailClose() {
    if (UIManager* ui = UIManager::_uiManager.Get()) {
        Show(ui->levelPause, false);
        Show(ui->playArea, true);
    }
    sk::Time::SetTimeScale(1.0f);
}

void GameManager::SetBox() {
    StartRoutine(SetBoxes());
}

sk::Routine GameManager::SetBoxes() {
    for (int i = 0; i < kBoxesPerDrop; ++i) {
        // Waits before each box, so five fall at about 0.1 to 0.5 s after the press. The plane's
        // position is read anew each time, which spreads them along its path.
        co_await sk::WaitForSeconds{kBoxInterval};
        // Skips just this box if the plane or template is gone; the loop goes on and checks again
        // for the next one.
        if (!boxesPrefab || !_currentFlightGameObject) continue;
        const glm::vec3 at =
            _currentFlightGameObject->GetTransform().Position() - glm::vec3(0.0f, kBoxDrop, 0.0f);
        sk::Instantiate(boxesPrefab, at);
    }
}

void GameManager::OpenUpgrade() {
    LeaveForMenu();
}
