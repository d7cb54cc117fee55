/*
 * Places the desktop answers between a test game's host module and its recording host, with a
 * forwarder passing commands and answers on to the recording.
 */
#include "support/AnsweringHost.h"

#include "platform/hostbridge/HostModule.h"

namespace test {
namespace {

class Forward : public sk::Host {
public:
    explicit Forward(sk::Host& to) : to_(to) {}
    void Send(const std::string& command, const std::string& parameter) override {
        to_.Send(command, parameter);
    }
    void Answered(const std::string& message, const std::string& text) override {
        to_.Answered(message, text);
    }

private:
    sk::Host& to_;
};

}  // namespace

AnsweringHost::AnsweringHost(TestGame& game, const host::DesktopAnswerSettings& settings)
    : game_(game),
      recording_(game.Runtime().Recording()),
      answers_(std::make_unique<Forward>(*recording_), settings) {
    sk::HostModule::Of(game_.Engine()).Use(&answers_);
}

// The module was given a pointer to `answers_`, so it is unset before that member is destroyed.
AnsweringHost::~AnsweringHost() {
    sk::HostModule::Of(game_.Engine()).Use(nullptr);
}

}  // namespace test
