/*
 * Loads ad pictures into image slots, from bytes held in memory or through a replaceable fetcher.
 * LoadPicture checks the address and disables the slot; Put decodes the bytes and enables it
 * again, so a picture that fails to arrive or decode leaves the slot disabled. Held pictures come
 * only from HoldPicture; a fetched one is not added to them.
 */
#include "host/AdPictures.h"

#include <algorithm>

#include "host/AdPicturesState.h"
#include "platform/core/Log.h"
#include "platform/gui/Image.h"
#include "platform/gui/Sprite.h"
#include "platform/net/Download.h"
#include "platform/render/Texture.h"

namespace host {
namespace {

bool WebAddress(const std::string& url) {
    // rfind with start position 0 can match only at the beginning, which makes it a prefix test;
    // it is case-sensitive.
    return url.rfind("http://", 0) == 0 || url.rfind("https://", 0) == 0;
}

std::string Shown(const std::string& url) {
    return url.size() <= 120 ? url : url.substr(0, 120) + "...";
}

// The engine's downloader fetches unless a test put its own fetcher in; it logs its own failures.
void DefaultFetch(const std::string& url, PictureDone done) {
    sk::net::Download(url, kMaxAdPictureBytes, kAdPictureTimeoutSeconds, std::move(done));
}

auto FindHeld(const std::string& url) {
    auto& held = AdPicturesState::statics.held;
    return std::find_if(held.begin(), held.end(), [&](const auto& entry) { return entry.first == url; });
}

void Put(const sk::Ref<sk::ui::Image>& target, const std::string& url, const std::vector<uint8_t>& bytes) {
    auto texture = sk::Texture::FromEncoded(bytes);
    if (!texture) {
        sk::log::Warn("ad picture {}: {}", Shown(url), texture.Error());
        return;
    }
    if (!target) return;  // the view went away while the picture was on its way
    target->sprite = sk::ui::Sprite::Create(*texture, glm::vec2(0.0f));
    target->SetEnabled(true);
}

}  // namespace

void SetPictureFetch(PictureFetch fetch) {
    // Setting an empty function brings the engine's downloader back.
    AdPicturesState::statics.fetch = std::move(fetch);
}

void FetchPicture(const std::string& url, PictureDone done) {
    const PictureFetch& fetch = AdPicturesState::statics.fetch;
    if (fetch)
        fetch(url, std::move(done));
    else
        DefaultFetch(url, std::move(done));
}

void HoldPicture(const std::string& url, std::vector<uint8_t> bytes) {
    auto& held = AdPicturesState::statics.held;
    // An address held already is removed and added again at the back, so it appears once and
    // counts as newest when the oldest are dropped from the front.
    if (auto found = FindHeld(url); found != held.end()) held.erase(found);
    held.emplace_back(url, std::move(bytes));
    while (held.size() > kMaxHeldPictures) held.pop_front();
}

bool IsHeld(const std::string& url) {
    return FindHeld(url) != AdPicturesState::statics.held.end();
}

void LoadPicture(sk::ui::Image* slot, const std::string& url) {
    if (!slot) return;
    if (!WebAddress(url)) {
        sk::log::Warn("ad picture {}: only http and https addresses are fetched", Shown(url));
        return;
    }
    slot->SetEnabled(false);
    // The download may finish after the view is gone; the reference lets Put notice that, where
    // the raw pointer would dangle.
    sk::Ref<sk::ui::Image> target(slot);
    if (auto found = FindHeld(url); found != AdPicturesState::statics.held.end())
        return Put(target, url, found->second);
    // Target and address are captured by value because the callback can run after this function
    // has returned.
    FetchPicture(url, [target, url](sk::Result<std::vector<uint8_t>> bytes) {
        if (bytes) Put(target, url, *bytes);
    });
}

}  // namespace host
