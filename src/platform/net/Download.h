// Picture downloads for views that show what a server hands out: http and https only, at most `maxBytes`
// of body, at most `timeoutSeconds` in all, fetched off the main loop and handed back on it.
//
//   sk::net::Download(url, 512 * 1024, 10.0, [](sk::Result<std::vector<uint8_t>> body) {
//       if (body) ShowPicture(*body);  // a failure was already logged, in one line
//   });
//
// The callback always runs from the engine's frame loop (the download module's delivery hook), never
// during the call and never on another thread; a download still running when the engine ends is dropped
// without a call. Redirects are followed, but only to http or https.
#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/core/Result.h"

namespace sk::net {

using DownloadCallback = std::function<void(Result<std::vector<uint8_t>>)>;

void Download(const std::string& url, size_t maxBytes, double timeoutSeconds, DownloadCallback callback);

// Whether `url` names a scheme a download may use (http or https, in any case).
bool IsAllowedUrl(const std::string& url);

}  // namespace sk::net
