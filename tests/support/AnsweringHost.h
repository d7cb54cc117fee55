// The desktop host's answers in front of a test game's recording host: commands and answers are both
// recorded, and answers reach the bridge on later frames as they do in the game.
#pragma once
#include "host/DesktopAnswers.h"
#include "support/TestGame.h"

namespace test {

class AnsweringHost {
public:
    explicit AnsweringHost(TestGame& game, const host::DesktopAnswerSettings& settings = {});
    ~AnsweringHost();
    const std::vector<sk::HostCommand>& Answers() const { return recording_->Answers(); }

private:
    TestGame& game_;
    sk::RecordingHost* recording_;
    host::DesktopAnswers answers_;
};

}  // namespace test
