/*
 * Turns ad JSON into records, and the local feed into separate message texts. ParseNativeAd reads
 * the code, the config and icon objects, then one item for each usable entry of the ad list.
 * ParseFeed settles the base address first, because the picture addresses in each message are
 * resolved against it before the message is written back to text. Those texts have the form
 * ParseNativeAd takes, so feed ads can be read like host ads. Bad entries are skipped with a
 * problem line rather than failing the whole text.
 */
#include "host/AdFeed.h"

#include "host/JsonFields.h"

namespace adfeed {
namespace {

using hostmsg::JsonFields;
using Json = nlohmann::json;

QivNaviteAdItem ReadItem(const Json& object, const std::string& record, hostmsg::Problems* problems) {
    QivNaviteAdItem item;
    JsonFields f(object, record, problems);
    f.Read("adId", item.adId);
    f.Read("title", item.title);
    f.Read("desc", item.desc);
    f.Read("source", item.source);
    f.Read("icon", item.icon);
    f.Read("imgUrlList", item.imgUrlList);
    f.Read("videoUrlList", item.videoUrlList);
    f.Read("videoRatio", item.videoRatio);
    f.Read("logoUrl", item.logoUrl);
    f.Read("clickBtnTxt", item.clickBtnTxt);
    f.Read("creativeType", item.creativeType);
    f.Read("interactionType", item.interactionType);
    return item;
}

void ReadConfig(const JsonFields& parent, QivADConfig& config, hostmsg::Problems* problems) {
    // Without a usable object the config keeps its defaults: no test colour, no extra click areas
    // and a close area of zero size.
    const Json* object = parent.Get("config", Json::value_t::object, "an object");
    if (!object) return;
    JsonFields f(*object, "config", problems);
    f.Read("closeBgBtn", config.closeBgBtn);
    f.Read("isTest", config.isTest);
    f.Read("isTextBtn", config.isTextBtn);
    f.Read("closeBtnWidth", config.closeBtnWidth);
    f.Read("closeBtnHeight", config.closeBtnHeight);
    f.Read("closePosX", config.closePosX);
    f.Read("closePosY", config.closePosY);
}

void ReadIcon(const JsonFields& parent, QivIconAd& icon, hostmsg::Problems* problems) {
    const Json* object = parent.Get("icon", Json::value_t::object, "an object");
    if (!object) return;
    JsonFields f(*object, "icon", problems);
    f.Read("type", icon.type);
    f.Read("horizontal", icon.horizontal);
    f.Read("vertical", icon.vertical);
    f.Read("horizontal_num", icon.horizontal_num);
    f.Read("vertical_num", icon.vertical_num);
}

// Picture addresses of the feed may be relative to its base address.
void ResolvePictures(Json& message, const std::string& base) {
    // Parts of an unexpected kind are left as they are here; judging them is up to ParseNativeAd
    // when the message text is read.
    auto list = message.find("adList");
    if (list == message.end() || !list->is_array()) return;
    for (Json& item : *list) {
        if (!item.is_object()) continue;
        // Only strings are rewritten, since get<std::string>() throws on another JSON type.
        if (auto icon = item.find("icon"); icon != item.end() && icon->is_string())
            *icon = Resolve(base, icon->get<std::string>());
        if (auto urls = item.find("imgUrlList"); urls != item.end() && urls->is_array())
            for (Json& url : *urls)
                if (url.is_string()) url = Resolve(base, url.get<std::string>());
    }
}

std::vector<std::string> ReadMessages(const JsonFields& parent, const char* key, const std::string& base) {
    std::vector<std::string> messages;
    const Json* list = parent.Get(key, Json::value_t::array, "a list of ad messages");
    if (!list) return messages;
    for (const auto& message : *list) {
        if (!message.is_object()) {
            // One bad entry costs only itself; the messages after it are still read.
            parent.Problem(key, std::string("an entry is ") + message.type_name() + ", not an object");
            continue;
        }
        // The parsed feed is const here, so the addresses are rewritten in a copy.
        Json resolved = message;
        ResolvePictures(resolved, base);
        // Indent -1 gives compact text on one line. The replace handler substitutes invalid UTF-8,
        // where the default one would throw.
        messages.push_back(resolved.dump(-1, ' ', false, Json::error_handler_t::replace));
    }
    return messages;
}

}  // namespace

sk::Result<QivNaviteAdData> ParseNativeAd(std::string_view json, hostmsg::Problems* problems) {
    auto parsed = hostmsg::ParseJson(json, "native ad");
    if (!parsed) return sk::Fail(parsed.Error());
    if (!parsed->is_object())
        return sk::Fail(std::string("native ad: expected a JSON object, found ") + parsed->type_name());
    QivNaviteAdData data;
    JsonFields f(*parsed, "ad", problems);
    f.Read("code", data.code);
    ReadConfig(f, data.config, problems);
    ReadIcon(f, data.icon, problems);
    if (const Json* list = f.Get("adList", Json::value_t::array, "a list of ads")) {
        // The limit counts entries looked at, not ads kept: of 20 entries with two non-objects
        // among the first 16, 14 ads are read.
        for (size_t i = 0; i < list->size() && i < kMaxAds; ++i) {
            const Json& entry = (*list)[i];
            const std::string record = "adList[" + std::to_string(i) + "]";
            if (!entry.is_object()) {
                // The problem list is optional, so a null pointer skips the note but not the
                // check.
                if (problems)
                    problems->push_back(record + ": expected an object, found " + entry.type_name());
                continue;
            }
            data.adList.push_back(ReadItem(entry, record, problems));
        }
    }
    return data;
}

sk::Result<Feed> ParseFeed(std::string_view json, hostmsg::Problems* problems, const std::string& baseUrl) {
    auto parsed = hostmsg::ParseJson(json, "ad feed");
    if (!parsed) return sk::Fail(parsed.Error());
    if (!parsed->is_object()) return sk::Fail("ad feed: expected a JSON object");
    Feed feed;
    JsonFields f(*parsed, "feed", problems);
    f.Read("baseUrl", feed.baseUrl);
    // The caller's address overrides the feed's own, and must do so before the messages are read,
    // as their pictures are resolved against feed.baseUrl.
    if (!baseUrl.empty()) feed.baseUrl = baseUrl;
    feed.native = ReadMessages(f, "native", feed.baseUrl);
    feed.icon = ReadMessages(f, "icon", feed.baseUrl);
    return feed;
}

std::string Resolve(const std::string& base, const std::string& address) {
    // An empty base also returns the address unchanged, so it stays relative.
    if (address.empty() || address.find("://") != std::string::npos || base.empty()) return address;
    // Exactly one slash is added when the base lacks it: "ads" and "ads/" both turn "a.png" into
    // "ads/a.png".
    if (base.back() == '/') return base + address;
    return base + "/" + address;
}

}  // namespace adfeed
