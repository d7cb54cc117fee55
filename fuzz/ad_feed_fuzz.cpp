// libFuzzer target for the ad JSON: any bytes as one native-ad message and as the local ad feed. The
// readers must give records or one error line (and one line per problem), never crash.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "host/AdFeed.h"

namespace {

void OneLine(const std::string& text) {
    if (text.empty() || text.find('\n') != std::string::npos) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    hostmsg::Problems problems;
    if (auto ad = adfeed::ParseNativeAd(text, &problems); !ad) OneLine(ad.Error());
    if (auto feed = adfeed::ParseFeed(text, &problems); !feed) OneLine(feed.Error());
    for (const std::string& problem : problems) OneLine(problem);
    return 0;
}
