// The desktop host's rewarded video: a full-screen overlay with a countdown and a skip button. Watched to
// its end it answers success, skipped it answers failure, once either way; it runs on the game's frames
// (unscaled time, so a paused game does not stall it) and never blocks them.
#pragma once
#include <functional>
#include <string>

#include "platform/core/GameObject.h"

namespace sk::ui {
class Text;
}

class RewardedVideo : public sk::Component {
public:
    static constexpr float Seconds = 5.0f;
    static constexpr const char* ObjectName = "RewardedVideo";
    static constexpr const char* SkipButton = "RewardedVideoSkip";

    // Called once, with true when watched to the end.
    std::function<void(bool)> finished;
    sk::ui::Text* countdown = nullptr;
    float remaining = Seconds;

    void Update() override;
    void Skip();

    // Builds the overlay on top of every canvas, kept across scene changes; null while one plays.
    static RewardedVideo* Play(std::function<void(bool)> finished);
    static bool Playing();

private:
    void End(bool watched);
    void ShowRemaining();
    bool ended_ = false;
};
