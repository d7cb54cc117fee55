// What the host says, read into records. Every message is untrusted text: these readers never throw and
// never crash on any input; what they cannot read is a failure naming what was wrong, and what they can
// read in part comes with one problem line per part they had to default. They are pure (no engine, no
// log), so fuzz targets and tests call them directly.
#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Result.h"

// The distribution channel the build is made for.
enum class Channel {
    Null,
    vivo,
    huawei,
    huawei_o,
    huawei_blank,
    test,
    xiaomi,
    oppo,
    honor,
    honor_o,
    douyin,
    douyin_rpk,
    vivo_rpk,
    vivo_o_rpk,
    oppo_rpk,
    oppo_o_rpk,
    xiaomi_rpk,
    xiaomi_o_rpk,
    huawei_rpk,
    huawei_o_rpk,
    honor_rpk,
    honor_o_rpk,
    google,
    g233,
    wx,
    ohmo,
    other
};

// The platform the host reports.
enum class Platform { Android, Ios, WebGL, Ohmo, Rpk, Ohter, Pc, Null };

// The channel settings as handed to the callbacks of channel requests.
struct ChannelObj {
    Channel initChannel = Channel::Null;
    std::string mail;
    bool moreGames = false;
    bool ysclBtn = false;
    bool showMail = false;
    bool showAdIcon = false;
    bool showLogout = false;
    bool showExit = false;
    bool showSideCard = false;
    Platform platform = Platform::Null;
    std::vector<bool> entranceArr;
    std::string SCIauthor;
    std::string SCInumber;
    int AGE = 0;
    int safeSize = 0;

    ChannelObj() = default;
    ChannelObj(Channel initChannel, Platform platform, std::string mail, bool moreGames, bool ysclBtn,
               bool showMail, bool showAdIcon, bool showLogout, bool showExit, bool showSideCard,
               int safeSize, std::vector<bool> entranceArr, std::string SCIauthor, std::string SCInumber,
               int AGE);
    bool operator==(const ChannelObj&) const = default;
};

namespace hostmsg {

// Things a reader defaulted, one line each, for the caller to log.
using Problems = std::vector<std::string>;

// A member name ("huawei") or its number as text ("2"); nothing for anything else.
std::optional<Channel> ChannelFromText(std::string_view text);
std::optional<Platform> PlatformFromText(std::string_view text);
std::string_view ChannelName(Channel channel);
std::string_view PlatformName(Platform platform);

// Splits at every `splitter`; "true"/"false" in any letter case, blanks around ignored. Any other part
// counts as false and adds a problem naming it. An empty input is an empty list.
std::vector<bool> StringToBoolList(std::string_view input, std::string_view splitter, Problems* problems);

// The JSON object of a channel message; an absent key gives its default, a key of the wrong kind too (with
// a problem). Fails on text that is not a JSON object.
sk::Result<ChannelObj> ParseChannel(std::string_view json, Problems* problems);

// "index_Qiv_data": the picture number (from 1) and the Base64 data, which may be empty.
struct ImageReply {
    int index = 0;
    std::string data;
};
sk::Result<ImageReply> ParseImageReply(std::string_view text);

// "width_height" in pixels, each 1 to 65535.
struct ScreenSize {
    int width = 0;
    int height = 0;
};
sk::Result<ScreenSize> ParseScreenSize(std::string_view text);

// A JSON array of strings (the asset paths of an asset-path reply).
sk::Result<std::vector<std::string>> ParseStringArray(std::string_view json);

}  // namespace hostmsg
