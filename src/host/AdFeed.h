// Native-ad messages read into records. The text comes from the host (or, on desktop, the local ad feed)
// and is untrusted: a missing key leaves its field at the default, a key of the wrong kind too, with a
// problem line; text that is not a JSON object fails. Pure functions, for tests and fuzz targets alike.
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "host/HostMessages.h"
#include "platform/core/Result.h"

struct QivADConfig {
    bool closeBgBtn = false;
    bool isTest = false;
    bool isTextBtn = false;
    int closeBtnWidth = 0;
    int closeBtnHeight = 0;
    int closePosX = 0;
    int closePosY = 0;
};

struct QivNaviteAdItem {
    std::string adId;
    std::string title;
    std::string desc;
    std::string source;
    std::string icon;
    std::vector<std::string> imgUrlList;
    std::vector<std::string> videoUrlList;
    std::vector<std::string> videoRatio;
    std::string logoUrl;
    std::string clickBtnTxt;
    int creativeType = 0;
    int interactionType = 0;
};

struct QivIconAd {
    int type = 0;
    std::string horizontal;
    std::string vertical;
    int horizontal_num = 0;
    int vertical_num = 0;
};

struct QivNaviteAdData {
    std::vector<QivNaviteAdItem> adList;
    int code = 0;
    QivADConfig config;
    QivIconAd icon;
};

namespace adfeed {

// More ads than this in one message are dropped: only the first is ever shown.
inline constexpr size_t kMaxAds = 16;

sk::Result<QivNaviteAdData> ParseNativeAd(std::string_view json, hostmsg::Problems* problems);

// The desktop host's local feed (assets/host/ads/feed.json): the native and icon ads it hands out in
// turn, each a native-ad message, and the address relative picture paths are resolved against: the
// feed's own `baseUrl`, or `baseUrl` when one is given (the pictures served from somewhere else).
struct Feed {
    std::string baseUrl;
    std::vector<std::string> native;  // each the JSON text of one message
    std::vector<std::string> icon;
};
sk::Result<Feed> ParseFeed(std::string_view json, hostmsg::Problems* problems,
                           const std::string& baseUrl = "");

// `address` itself when it names a scheme ("http://…"), else `base` joined with it; "" stays "".
std::string Resolve(const std::string& base, const std::string& address);

}  // namespace adfeed
