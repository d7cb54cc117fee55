// The host on desktop, answering as the native app would: every command still reaches the host below it
// (the desktop host's log, or a recording host in tests), and the commands that expect an answer get one
// as a host message to the bridge object, delivered on a later frame of the main loop:
//   the rewarded video   an overlay that answers callMsg when watched to its end, callFail when skipped
//   channel settings     callChannel with the channel file's text ("" when there is none)
//   policy text          callYSVal with the policy in the player's language
//   native and icon ads  callNaviteData / callIconNaviteData with the local feed's ads in turn, once the
//                        pictures the ad shows have arrived; NoAd when they cannot be had
//   asset paths          callAbPath with no paths; shortcut questions callBool "false"
//   quit                 ends the run
// Everything answered is told to the host below (Host::Answered), so the host log holds it too.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "host/AdFeed.h"
#include "host/AdPreload.h"
#include "platform/hostbridge/Host.h"

namespace host {

struct DesktopAnswerSettings {
    std::string channelFile;   // empty: assets/host/channel.json
    std::string hostFolder;    // empty: assets/host (policy texts, ads/feed.json)
    std::string feedUrl = {};  // where the feed's pictures are served; empty: the feed's own baseUrl
};

class DesktopAnswers : public sk::Host {
public:
    // The bridge object the answers go to: what the native app addresses its messages to.
    static constexpr const char* BridgeObject = "ClientIdeMessage";
    // The answer to an ad request with no ad to show: a code other than 200 shows nothing.
    static constexpr const char* NoAd = "{\"code\":204,\"adList\":[]}";

    DesktopAnswers(std::unique_ptr<sk::Host> below, const DesktopAnswerSettings& settings);
    void Send(const std::string& command, const std::string& parameter) override;
    void Answered(const std::string& message, const std::string& text) override;

    sk::Host& Below() { return *below_; }

private:
    void Answer(const std::string& message, const std::string& text);
    void PlayVideo(const std::string& parameter);
    std::string PolicyText() const;
    std::string NextAd(const std::vector<std::string>& ads, size_t& next, const char* kind);
    void HandOut(const std::string& ad, const char* message, bool iconView);

    std::unique_ptr<sk::Host> below_;
    std::string folder_;
    std::string channelText_;
    adfeed::Feed feed_;
    size_t nextNative_ = 0;
    size_t nextIcon_ = 0;
    AdPreload preload_;
};

}  // namespace host
