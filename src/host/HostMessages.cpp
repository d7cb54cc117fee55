/*
 * Turns host texts into enums, lists and records. Small helpers read numbers, names and blanks,
 * and the public parsers build on them. A message that cannot be used as a whole gives a failed
 * Result, while a part that falls back to its default adds a line to `problems`, if the caller
 * passed a list. Words of the host that these parsers quote go through Quoted, which shortens them
 * and blanks control characters. No state is kept between calls.
 */
#include "host/HostMessages.h"

#include <array>
#include <charconv>

#include "host/JsonFields.h"

// The parameter order differs from the member order, and seven bools stand in a row, so two
// swapped arguments still compile. The initializers follow the declaration order in the header,
// which is the order members are set in.
ChannelObj::ChannelObj(Channel initChannel, Platform platform, std::string mail, bool moreGames, bool ysclBtn,
                       bool showMail, bool showAdIcon, bool showLogout, bool showExit, bool showSideCard,
                       int safeSize, std::vector<bool> entranceArr, std::string SCIauthor,
                       std::string SCInumber, int AGE)
    : initChannel(initChannel),
      mail(std::move(mail)),
      moreGames(moreGames),
      ysclBtn(ysclBtn),
      showMail(showMail),
      showAdIcon(showAdIcon),
      showLogout(showLogout),
      showExit(showExit),
      showSideCard(showSideCard),
      platform(platform),
      entranceArr(std::move(entranceArr)),
      SCIauthor(std::move(SCIauthor)),
      SCInumber(std::move(SCInumber)),
      AGE(AGE),
      safeSize(safeSize) {}

namespace hostmsg {
namespace {

// Position is the value: entry i must name the Channel numbered i, because MemberIndex's result is
// cast to the enum and ChannelName indexes with it. A new channel goes into both lists at the same
// place and raises the 27. A count too large would leave empty names at the end.
constexpr std::array<std::string_view, 27> kChannelNames = {
    "Null",        "vivo",       "huawei",     "huawei_o",     "huawei_blank", "test",         "xiaomi",
    "oppo",        "honor",      "honor_o",    "douyin",       "douyin_rpk",   "vivo_rpk",     "vivo_o_rpk",
    "oppo_rpk",    "oppo_o_rpk", "xiaomi_rpk", "xiaomi_o_rpk", "huawei_rpk",   "huawei_o_rpk", "honor_rpk",
    "honor_o_rpk", "google",     "g233",       "wx",           "ohmo",         "other"};
// The same rule holds for Platform. Null is the last entry here, number 7, while in Channel it is
// 0.
constexpr std::array<std::string_view, 8> kPlatformNames = {"Android", "Ios",   "WebGL", "Ohmo",
                                                            "Rpk",     "Ohter", "Pc",    "Null"};

// The whole text must be the number. from_chars stops at the first character that does not fit, so
// "12px" is caught by comparing `end`; leading blanks and a plus sign are refused, a minus is
// taken, and a value too large for int gives nothing.
std::optional<int> WholeNumber(std::string_view text) {
    int value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
    return value;
}

// Names are tried before numbers and must match in letter case. For channels "huawei" and "2" both
// give 2, while "Huawei", "27" and "-1" give nothing. The range check is what makes the callers'
// cast to the enum valid.
template <size_t N>
std::optional<int> MemberIndex(const std::array<std::string_view, N>& names, std::string_view text) {
    for (size_t i = 0; i < N; ++i)
        if (names[i] == text) return int(i);
    if (auto number = WholeNumber(text); number && *number >= 0 && *number < int(N)) return number;
    return std::nullopt;
}

std::string_view Trim(std::string_view text) {
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
    while (!text.empty() && blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && blank(text.back())) text.remove_suffix(1);
    return text;
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
        if (lower(a[i]) != lower(b[i])) return false;
    }
    return true;
}

// Words echoed into a log line are cut, so a hostile message cannot flood it.
// The host's text as a log line may show it: cut to 80 bytes, and every control character (a line break
// above all, which would forge a second log line) as a space.
std::string Shown(std::string_view text) {
    constexpr size_t kShown = 80;
    std::string shown(text.substr(0, kShown));
    // Without the cast, bytes from 0x80 up, as in UTF-8 text, would be negative where char is
    // signed and would be blanked as control characters.
    for (char& c : shown)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) c = ' ';
    if (text.size() > kShown) shown += "...";
    return shown;
}

// `before` "word" `after`, the word cut as above. Built by appending: GCC 12 misreads chains of + here.
std::string Quoted(std::string_view before, std::string_view word, std::string_view after) {
    std::string line(before);
    line += '"';
    line += Shown(word);
    line += '"';
    line += after;
    return line;
}

}  // namespace

std::optional<Channel> ChannelFromText(std::string_view text) {
    auto index = MemberIndex(kChannelNames, text);
    return index ? std::optional(Channel(*index)) : std::nullopt;
}
std::optional<Platform> PlatformFromText(std::string_view text) {
    auto index = MemberIndex(kPlatformNames, text);
    return index ? std::optional(Platform(*index)) : std::nullopt;
}
std::string_view ChannelName(Channel channel) {
    // The index is not checked, here or in PlatformName: the argument must be a declared member of
    // its enum.
    return kChannelNames[size_t(channel)];
}
std::string_view PlatformName(Platform platform) {
    return kPlatformNames[size_t(platform)];
}

// "true_FALSE_x" gives true, false, false and one problem, for "x". A splitter at the end adds an
// empty part, so "true_" gives true, false and a problem too.
std::vector<bool> StringToBoolList(std::string_view input, std::string_view splitter, Problems* problems) {
    std::vector<bool> list;
    if (input.empty()) return list;
    // An empty splitter would be found at position 0 and remove nothing, so the loop would never
    // end.
    if (splitter.empty()) splitter = "_";
    while (true) {
        const size_t at = input.find(splitter);
        const std::string_view part = input.substr(0, at);
        const std::string_view word = Trim(part);
        if (EqualsIgnoringCase(word, "true")) {
            list.push_back(true);
        } else {
            if (!EqualsIgnoringCase(word, "false") && problems)
                problems->push_back(Quoted("entrance: ", part, " is not true or false"));
            list.push_back(false);
        }
        if (at == std::string_view::npos) break;
        input.remove_prefix(at + splitter.size());
    }
    return list;
}

sk::Result<ChannelObj> ParseChannel(std::string_view json, Problems* problems) {
    auto parsed = ParseJson(json, "channel settings");
    if (!parsed) return sk::Fail(parsed.Error());
    if (!parsed->is_object())
        return sk::Fail(std::string("channel settings: expected a JSON object, found ") +
                        parsed->type_name());
    ChannelObj settings;
    JsonFields fields(*parsed, "channel", problems);
    std::string name;
    fields.Read("channelName", name);
    // An absent or empty name keeps Channel::Null without a problem; an unknown one keeps it too,
    // but is reported. The platform below is handled alike.
    if (!name.empty()) {
        if (auto channel = ChannelFromText(name))
            settings.initChannel = *channel;
        else
            fields.Problem("channelName", Quoted("", name, " is no channel"));
    }
    std::string platform;
    fields.Read("platform", platform);
    if (!platform.empty()) {
        if (auto value = PlatformFromText(platform))
            settings.platform = *value;
        else
            fields.Problem("platform", Quoted("", platform, " is no platform"));
    }
    fields.Read("mail", settings.mail);
    fields.Read("moreGames", settings.moreGames);
    fields.Read("ysclBtn", settings.ysclBtn);
    fields.Read("showMail", settings.showMail);
    fields.Read("showAdIcon", settings.showAdIcon);
    fields.Read("showExit", settings.showExit);
    fields.Read("showLogout", settings.showLogout);
    fields.Read("showSideCard", settings.showSideCard);
    fields.Read("safeSize", settings.safeSize);
    std::string entrance;
    fields.Read("entrance", entrance);
    settings.entranceArr = StringToBoolList(entrance, "_", problems);
    fields.Read("SCIauthor", settings.SCIauthor);
    fields.Read("SCInumber", settings.SCInumber);
    fields.Read("AGE", settings.AGE);
    return settings;
}

// "3_Qiv_abc" gives index 3 and data "abc". A text without the separator, such as "3", is read as
// a number alone and leaves the data empty.
sk::Result<ImageReply> ParseImageReply(std::string_view text) {
    constexpr std::string_view kSplit = "_Qiv_";
    const size_t at = text.find(kSplit);
    const std::string_view number = text.substr(0, at);
    auto index = WholeNumber(number);
    if (!index) return sk::Fail(Quoted("picture reply: ", number, " is no picture number"));
    ImageReply reply;
    reply.index = *index;
    if (at != std::string_view::npos) {
        std::string_view data = text.substr(at + kSplit.size());
        // A second separator ends the data, as a split would.
        data = data.substr(0, data.find(kSplit));
        reply.data = std::string(data);
    }
    return reply;
}

// Only the first underscore splits, so "1080_1920" gives 1080 by 1920, while "1080_1920_1" fails
// because "1920_1" is no whole number.
sk::Result<ScreenSize> ParseScreenSize(std::string_view text) {
    const size_t at = text.find('_');
    if (at == std::string_view::npos) return sk::Fail(Quoted("screen size: ", text, " is not WIDTH_HEIGHT"));
    auto width = WholeNumber(text.substr(0, at));
    auto height = WholeNumber(text.substr(at + 1));
    const auto fits = [](const std::optional<int>& v) { return v && *v >= 1 && *v <= 65535; };
    if (!fits(width) || !fits(height))
        return sk::Fail(Quoted("screen size: ", text, " needs two whole numbers from 1 to 65535"));
    return ScreenSize{*width, *height};
}

sk::Result<std::vector<std::string>> ParseStringArray(std::string_view json) {
    auto parsed = ParseJson(json, "asset paths");
    if (!parsed) return sk::Fail(parsed.Error());
    if (!parsed->is_array()) return sk::Fail("asset paths: expected a JSON list of strings");
    std::vector<std::string> items;
    for (const auto& item : *parsed) {
        // One item of another kind fails the whole list, so a caller never gets part of it. An
        // empty array is a valid, empty list.
        if (!item.is_string()) return sk::Fail(std::string("asset paths: an item is ") + item.type_name());
        items.push_back(item.get<std::string>());
    }
    return items;
}

}  // namespace hostmsg
