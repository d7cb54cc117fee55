// The desktop host hands out an ad only once the pictures its view will show have arrived, as a native
// app preloads an ad's pictures before it offers the ad: when they cannot be had, the answer is "no ad"
// and the view stays hidden. The pictures fetched are held for the view, so none is downloaded twice.
// A picture that fails marks its server down for the rest of the run: the failed download was its one
// log line, and a dead feed costs no more fetches, and no more lines, in later scenes.
#pragma once
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "host/AdFeed.h"

namespace host {

// The addresses, each once and in the order asked for, of the pictures the panel (or, with `iconView`,
// the icon view) fetches to show `ad`.
std::vector<std::string> PicturesToShow(const QivNaviteAdData& ad, bool iconView);

// "scheme://host:port" of an address: what one down server takes with it.
std::string ServerOf(const std::string& url);

class AdPreload {
public:
    using Ready = std::function<void(bool ready)>;
    // Fetches the pictures one after another and calls `ready` on the main loop: true once all arrived,
    // false at the first that fails or whose server failed before (then without a fetch, at once).
    void Prepare(const std::vector<std::string>& pictures, Ready ready);

private:
    std::shared_ptr<std::set<std::string>> down_ = std::make_shared<std::set<std::string>>();
};

}  // namespace host
