// Ad pictures come from addresses in the ad: each is fetched off the main loop and put into its slot on the
// main loop when it arrives. A fetch that fails, or bytes that are no picture, is one log line and the slot
// stays empty and hidden; the ad itself stays shown.
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/core/Result.h"

namespace sk::ui {
class Image;
}

namespace host {

inline constexpr size_t kMaxAdPictureBytes = size_t(4) << 20;
inline constexpr int kAdPictureTimeoutSeconds = 10;
// Pictures fetched ahead of their ads: more than this and the oldest is dropped.
inline constexpr size_t kMaxHeldPictures = 8;

using PictureDone = std::function<void(sk::Result<std::vector<uint8_t>>)>;
// Fetches `url` (http or https, at most kMaxAdPictureBytes) and calls `done` on the main loop. A failure
// is told in the log by the fetcher itself, in one line, so callers do not repeat it.
using PictureFetch = std::function<void(const std::string& url, PictureDone done)>;

// The run's fetcher (the engine's downloader unless a test puts another in its place).
void SetPictureFetch(PictureFetch fetch);
void FetchPicture(const std::string& url, PictureDone done);

// Keeps a picture fetched ahead of its ad, so the views showing it use it instead of fetching it again
// (the last kMaxHeldPictures addresses are kept).
void HoldPicture(const std::string& url, std::vector<uint8_t> bytes);
bool IsHeld(const std::string& url);

// Starts loading `url` into `slot`; the picture replaces the slot's when it arrives (pivot at the corner).
void LoadPicture(sk::ui::Image* slot, const std::string& url);

}  // namespace host
