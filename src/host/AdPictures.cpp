#include "host/AdPictures.h"

#include "host/AdPicturesState.h"
#include "platform/core/Log.h"
#include "platform/gui/Image.h"
#include "platform/gui/Sprite.h"
#include "platform/net/Download.h"
#include "platform/render/Texture.h"

namespace host {
namespace {

bool WebAddress(const std::string& url) {
    return url.rfind("http://", 0) == 0 || url.rfind("https://", 0) == 0;
}

std::string Shown(const std::string& url) {
    return url.size() <= 120 ? url : url.substr(0, 120) + "...";
}

// The engine's downloader fetches unless a test put its own fetcher in.
void DefaultFetch(const std::string& url, PictureDone done) {
    sk::net::Download(url, kMaxAdPictureBytes, kAdPictureTimeoutSeconds, std::move(done));
}

}  // namespace

void SetPictureFetch(PictureFetch fetch) {
    AdPicturesState::statics.fetch = std::move(fetch);
}

void LoadPicture(sk::ui::Image* slot, const std::string& url) {
    if (!slot) return;
    if (!WebAddress(url)) {
        sk::log::Warn("ad picture {}: only http and https addresses are fetched", Shown(url));
        return;
    }
    const PictureFetch fetch = AdPicturesState::statics.fetch ? AdPicturesState::statics.fetch : DefaultFetch;
    slot->SetEnabled(false);
    sk::Ref<sk::ui::Image> target(slot);
    fetch(url, [target, url](sk::Result<std::vector<uint8_t>> bytes) {
        if (!bytes) {
            sk::log::Warn("ad picture {}: {}", Shown(url), bytes.Error());
            return;
        }
        auto texture = sk::Texture::FromEncoded(*bytes);
        if (!texture) {
            sk::log::Warn("ad picture {}: {}", Shown(url), texture.Error());
            return;
        }
        if (!target) return;  // the view went away while the picture was on its way
        target->sprite = sk::ui::Sprite::Create(*texture, glm::vec2(0.0f));
        target->SetEnabled(true);
    });
}

}  // namespace host
