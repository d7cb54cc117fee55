#include "platform/gui/TextCache.h"

#include <algorithm>

#include "platform/render/Texture.h"

namespace sk::ui {

std::shared_ptr<Texture> TextCache::Get(const Font& font, const std::string& text, int pixelSize,
                                        int wrapWidth, HorizontalAlign align) {
    if (text.empty()) return nullptr;
    Key key{font.Path(), text, pixelSize, wrapWidth, static_cast<int>(align)};
    auto it = entries_.find(key);
    if (it == entries_.end()) {
        Image pixels = font.Render(text, pixelSize, wrapWidth, align);
        ++renders_;
        Entry entry;
        entry.lastUse = ++clock_;  // before trimming, so the newest entry is never the one dropped
        if (!pixels.Empty()) {
            entry.texture = Texture::FromImage(std::move(pixels));
            entry.texture->wrap = WrapMode::Clamp;
            entry.texture->name = "text: " + text;
        }
        it = entries_.emplace(std::move(key), std::move(entry)).first;
        Trim();
        return it->second.texture;
    }
    it->second.lastUse = ++clock_;
    return it->second.texture;
}

void TextCache::Trim() {
    while (entries_.size() > capacity_) {
        auto oldest = std::min_element(entries_.begin(), entries_.end(), [](const auto& a, const auto& b) {
            return a.second.lastUse < b.second.lastUse;
        });
        entries_.erase(oldest);
    }
}

}  // namespace sk::ui
