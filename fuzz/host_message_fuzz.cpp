// libFuzzer target for the host's messages: any bytes as the text of a channel-settings message, a
// yes/no list, a picture answer, a screen size and a list of asset paths. Each reader must give a record
// within its promises or one error line (and one line per problem), never crash or read out of bounds.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "host/HostMessages.h"

namespace {

void OneLine(const std::string& text) {
    if (text.empty() || text.find('\n') != std::string::npos) std::abort();
}

template <class T>
void Check(const sk::Result<T>& result) {
    if (!result) OneLine(result.Error());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    hostmsg::Problems problems;
    Check(hostmsg::ParseChannel(text, &problems));
    hostmsg::StringToBoolList(text, "_", &problems);
    for (const std::string& problem : problems) OneLine(problem);
    Check(hostmsg::ParseImageReply(text));
    Check(hostmsg::ParseScreenSize(text));
    Check(hostmsg::ParseStringArray(text));
    return 0;
}
