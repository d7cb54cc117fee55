// The free-coins offer of the menu: a rewarded video that, watched to its end, pays the coins once and
// saves the new total. Skipped or failed, nothing changes.
#pragma once

namespace host {

inline constexpr int kFreeCoinsReward = 10000;

void WatchFreeCoinsVideo();

}  // namespace host
