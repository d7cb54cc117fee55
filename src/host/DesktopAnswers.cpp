/*
 * Answers the game's commands on desktop in the native app's place. Send passes a command to the
 * wrapped host first, then picks the answer, which Answer records below and posts to the bridge
 * object. The channel text and the ad feed are read once, in the constructor, while the policy is
 * read at each request. Video and ad answers come from callbacks that use this object, so it has
 * to outlive them.
 */
#include "host/DesktopAnswers.h"

#include <fstream>
#include <sstream>

#include "host/ClientIde.h"
#include "host/JsonFields.h"
#include "host/RewardedVideo.h"
#include "platform/core/Assets.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "ui/Texts.h"

namespace host {
namespace {

// A file of the host's data, at most the size a message may have; nothing (and one line) otherwise.
std::optional<std::string> ReadHostFile(const std::string& path, const char* what) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        sk::log::Warn("{} {}: cannot be read", what, path);
        return std::nullopt;
    }
    std::string text;
    char buffer[4096];
    // The last block is usually short: read() then fails, but gcount() still tells how many bytes
    // came. A 5000-byte file gives 4096, then 904, and the next turn gets none and ends the loop.
    while (in.read(buffer, sizeof buffer) || in.gcount() > 0) {
        text.append(buffer, size_t(in.gcount()));
        // Tested after each block, so an oversized file is given up at most one block past the
        // limit instead of being loaded whole.
        if (text.size() > hostmsg::kMaxJsonBytes) {
            sk::log::Warn("{} {}: larger than {} bytes; not used", what, path, hostmsg::kMaxJsonBytes);
            return std::nullopt;
        }
    }
    return text;
}

}  // namespace

DesktopAnswers::DesktopAnswers(std::unique_ptr<sk::Host> below, const DesktopAnswerSettings& settings)
    : below_(std::move(below)),
      folder_(settings.hostFolder.empty() ? sk::assets::Path("host") : settings.hostFolder) {
    // A channel file named in the settings wins over the one in the host folder.
    const std::string channelFile =
        settings.channelFile.empty() ? folder_ + "/channel.json" : settings.channelFile;
    if (auto text = ReadHostFile(channelFile, "channel settings")) channelText_ = *text;
    if (auto text = ReadHostFile(folder_ + "/ads/feed.json", "ad feed")) {
        hostmsg::Problems problems;
        auto feed = adfeed::ParseFeed(*text, &problems, settings.feedUrl);
        // Logged before the result is looked at, so the details appear even when the feed as a
        // whole is refused.
        for (const std::string& problem : problems) sk::log::Warn("ad feed: {}", problem);
        if (feed)
            feed_ = std::move(*feed);
        else
            sk::log::Warn("{}; no ads are handed out", feed.Error());
    }
}

void DesktopAnswers::Send(const std::string& command, const std::string& parameter) {
    below_->Send(command, parameter);
    if (command == ClientIde::Video || command == ClientIde::TestVideo) {
        PlayVideo(parameter);
    } else if (command == ClientIde::ChannelInfo) {
        Answer("callChannel", channelText_);
    } else if (command == ClientIde::YsclVal) {
        Answer("callYSVal", PolicyText());
    } else if (command == ClientIde::Native || command == ClientIde::TestNative) {
        HandOut(NextAd(feed_.native, nextNative_, "native"), "callNaviteData", false);
    } else if (command == ClientIde::iconNative) {
        HandOut(NextAd(feed_.icon, nextIcon_, "icon"), "callIconNaviteData", true);
    } else if (command == ClientIde::HideNative) {
        Answer("hideNavite", "");
    } else if (command == ClientIde::ABPath) {
        Answer("callAbPath", "[]");
    } else if (command == ClientIde::hasShortcut || command == ClientIde::installShortcut ||
               command == ClientIde::isShortcut) {
        Answer("callBool", "false");
    } else if (command == ClientIde::Img) {
        // Gives the picture number back with no data: "3" becomes "3_Qiv_", which ParseImageReply
        // reads as picture 3 with empty data.
        Answer("callImgArr", parameter + "_Qiv_");
    } else if (command == ClientIde::Quit) {
        sk::Engine::Current().Quit();
    }
}

void DesktopAnswers::Answered(const std::string& message, const std::string& text) {
    below_->Answered(message, text);
}

void DesktopAnswers::Answer(const std::string& message, const std::string& text) {
    below_->Answered(message, text);
    sk::Engine::Current().PostMessage(BridgeObject, message, text);
}

void DesktopAnswers::PlayVideo(const std::string& parameter) {
    // A second request while one plays is the same video: it is answered once, when that one ends.
    if (RewardedVideo::Playing()) {
        sk::log::Info("rewarded video: one is already playing");
        return;
    }
    // The parameter is copied because the callback can run after Send has returned and its
    // reference is gone.
    RewardedVideo::Play([this, parameter](bool watched) {
        if (watched)
            Answer("callMsg", parameter.empty() ? "watched" : parameter);
        else
            Answer("callFail", "skipped");
    });
}

// English reads policy.en.txt, any other language policy.zh.txt. The language is looked up at each
// call, so a switch shows at the next request.
std::string DesktopAnswers::PolicyText() const {
    const char* language = Texts::Current() == Texts::Language::English ? "en" : "zh";
    auto text = ReadHostFile(folder_ + "/policy." + language + ".txt", "privacy policy");
    // The host's "no text" answer: the policy view keeps what it showed.
    return text ? *text : "-1";
}

// `next` is the caller's own counter, one for each kind of ad, so native requests do not move the
// icon ads on. With three ads it runs 0, 1, 2, 0.
std::string DesktopAnswers::NextAd(const std::vector<std::string>& ads, size_t& next, const char* kind) {
    if (ads.empty()) {
        sk::log::Info("ad feed: no {} ads to hand out", kind);
        return "";
    }
    const std::string& ad = ads[next % ads.size()];
    next = (next + 1) % ads.size();
    return ad;
}

void DesktopAnswers::HandOut(const std::string& ad, const char* message, bool iconView) {
    if (ad.empty()) return;
    auto parsed = adfeed::ParseNativeAd(ad, nullptr);
    const std::vector<std::string> pictures =
        parsed ? PicturesToShow(*parsed, iconView) : std::vector<std::string>();
    // The ad text is sent on as the feed gave it; parsing only serves to find its pictures. `ad`
    // is copied for the later call, while `message` is kept as a bare pointer, so callers must
    // pass a string literal or something that lives as long.
    preload_.Prepare(pictures, [this, ad, message](bool ready) { Answer(message, ready ? ad : NoAd); });
}

}  // namespace host
