/*
 * Settles a won run. CallAllAnimatins works out the reward, adds it to the stored coin total,
 * unlocks a level through SetLevelUnlock, fills the labels and queues After1 to stop time. Each
 * call pays and unlocks again, so it must run once per win.
 */
#include "missions/LevelComplete.h"

#include "hud/UIManager.h"
#include "missions/GameManager.h"
#include "missions/LeaveForMenu.h"
#include "platform/core/Time.h"
#include "platform/gui/Text.h"
#include "platform/storage/PlayerPrefs.h"
#include "state/SettingsKeys.h"
#include "state/StaticVariables.h"

namespace {
constexpr float kFreezeDelay = 3.0f;

void Write(sk::ui::Text* label, int value) {
    if (label) label->text = std::to_string(value);
}
}  // namespace

const sk::MethodTable& LevelComplete::Methods() const {
    static const auto table = sk::MethodTable()
                                  .Add("After1", &LevelComplete::After1)
                                  .Add("OnNextClick", &LevelComplete::OnNextClick)
                                  .Add("OnRetryClick", &LevelComplete::OnRetryClick);
    return table;
}

// A level score of 501 with 400 for stars pays 501 + 400 + 250 = 1151, since integer division
// drops the half.
int LevelComplete::Reward(int levelScore, int starsScore) {
    return levelScore + starsScore + levelScore / 2;
}

void LevelComplete::Awake() {
    instance = this;
    // The flag is static and outlives the component, so a value left by an earlier run is cleared
    // here.
    fromLevelComplete = false;
}

void LevelComplete::OnEnable() {
    fromLevelComplete = true;
}

void LevelComplete::CallAllAnimatins() {
    GameManager* manager = GameManager::_manager.Get();
    const int stars = manager ? manager->starsScore : 0;
    const int reward = Reward(manager ? manager->levelScore : 0, stars);
    if (UIManager* ui = UIManager::_uiManager.Get()) Write(ui->levelScoreVal, reward);
    // Added before the labels are written, so the totals they show include this reward.
    StaticVariables::totalScore += reward;
    sk::PlayerPrefs::SetInt(keys::TotalScore, StaticVariables::totalScore);
    SetLevelUnlock();
    Write(startsCollectedTxt, stars);
    Write(levelScoreTxt, reward);
    Write(totalScoreTxt, StaticVariables::totalScore);
    Write(overallCoins, StaticVariables::totalScore);
    Invoke("After1", kFreezeDelay);
}

void LevelComplete::SetLevelUnlock() {
    // At LevelCount the counter stops and nothing is stored, but the star total below is still
    // reset.
    if (StaticVariables::unlockedLevels < keys::LevelCount) {
        ++StaticVariables::unlockedLevels;
        sk::PlayerPrefs::SetInt(keys::UnlockedLevels, StaticVariables::unlockedLevels);
    }
    StaticVariables::totalStars = 0;
    sk::PlayerPrefs::SetInt(keys::TotalStars, 0);
}

void LevelComplete::After1() {
    sk::Time::SetTimeScale(0.0f);
}

void LevelComplete::OnNextClick() {
    LeaveForMenu();
}

void LevelComplete::OnRetryClick() {
    LeaveForMenu();
}
