// The level page: the fifteen level buttons in a scrolling list, each with a lock icon as its first child,
// and the coin balance. A level may be started when its number is at most the saved "UnlockedLevels";
// choosing one records it in the shared state and leaves for the flying scene.
#pragma once
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

namespace sk::ui {
class Image;
class ScrollBar;
class Text;
}  // namespace sk::ui

class LevelSelctions : public sk::Component {
public:
    struct Statics {
        sk::Ref<LevelSelctions> _instance;
    };
    static Statics statics;
    static inline sk::Ref<LevelSelctions>& _instance = statics._instance;

    // Scene data.
    std::vector<int> levelsScores;  // base score per level, index = level number - 1
    sk::Ref<sk::ui::Text> totalScore;
    std::vector<sk::Ref<sk::ui::Image>> allLevels;  // one button per level; first child: its lock icon
    sk::Ref<sk::ui::ScrollBar> myScrollviewBar;

    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void Update() override;
    const sk::MethodTable& Methods() const override;

    // 1-based level number.
    void OnLevelSelect(int number);
    void LevelVideo_CallBack(const std::string& str);
    void SetLevelValues();
    void CheckUnlockLevels();
    void SetUnlockedLevel();

private:
    void HideLock(int number);
};
inline LevelSelctions::Statics LevelSelctions::statics;
