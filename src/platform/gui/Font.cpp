/*
 * Opens font files through SDL_ttf and renders glyphs and texts into RGBA images. Open checks a
 * file by loading it once, and the resulting Font keeps one SDL_ttf handle per pixel size, opened
 * when first asked for. Default picks the game's font from the environment, the run's setting or
 * fontconfig, and remembers the answer until that choice changes. Rendering passes through
 * ToImage, which takes over SDL's surface and flips its rows.
 */
#include "platform/gui/Font.h"

#include <SDL.h>
#include <SDL_ttf.h>
#include <fontconfig/fontconfig.h>
#include <strings.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <map>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"

namespace sk::ui {
namespace {

constexpr int kMinPixels = 1;
constexpr int kMaxPixels = 512;
// The size Open tests a file at; HasGlyph reuses that handle, since which glyphs a font has does
// not depend on size.
constexpr int kProbePixels = 16;

// SDL_ttf is started once for the process, like the SDL library itself.
bool TtfReady() {
    // A static initialiser runs once, so a failed start is remembered as well and logged a single
    // time.
    static const bool ready = [] {
        if (TTF_WasInit() > 0 || TTF_Init() == 0) return true;
        log::Error("texts cannot be drawn: SDL_ttf did not start ({})", TTF_GetError());
        return false;
    }();
    return ready;
}

// The file and face index fontconfig has for exactly this family; empty when it only has a stand-in.
std::string MatchFamily(const char* family, int& index) {
    if (!FcInit()) return {};
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family));
    // Both substitutions must come before FcFontMatch, which expects a completed pattern.
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    // FcFontMatch returns the closest font it has, not necessarily the one asked for, hence the
    // family check below.
    FcPattern* match = FcFontMatch(nullptr, pattern, &result);
    std::string path;
    if (match) {
        bool sameFamily = false;
        FcChar8* name = nullptr;
        // A font may carry several family names, for instance one per language; it is enough that
        // one of them matches, ignoring case.
        for (int i = 0; FcPatternGetString(match, FC_FAMILY, i, &name) == FcResultMatch; ++i)
            if (strcasecmp(reinterpret_cast<const char*>(name), family) == 0) sameFamily = true;
        FcChar8* file = nullptr;
        if (sameFamily && FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch) {
            // The string belongs to `match`, so it is copied before the pattern is destroyed.
            path = reinterpret_cast<const char*>(file);
            if (FcPatternGetInteger(match, FC_INDEX, 0, &index) != FcResultMatch) index = 0;
        }
        FcPatternDestroy(match);
    }
    FcPatternDestroy(pattern);
    return path;
}

// SDL_ttf's surfaces are top row first in whatever format it chose; ours are RGBA bytes, bottom row first.
Image ToImage(SDL_Surface* surface) {
    // Takes ownership of `surface` and frees it on every path; null, SDL's sign of failure,
    // becomes an empty image.
    if (!surface) return {};
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(surface);
    if (!rgba) return {};
    Image image(rgba->w, rgba->h);
    SDL_LockSurface(rgba);
    const auto* pixels = static_cast<const uint8_t*>(rgba->pixels);
    const size_t row = static_cast<size_t>(rgba->w) * 4;
    // Copied row by row because the pitch may exceed width * 4. With a height of 3, source row 0
    // lands in row 2 and row 2 in row 0.
    for (int y = 0; y < rgba->h; ++y)
        std::memcpy(image.rgba.data() + static_cast<size_t>(rgba->h - 1 - y) * row,
                    pixels + static_cast<size_t>(y) * static_cast<size_t>(rgba->pitch), row);
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    return image;
}

// The font setting is the run's; the font it resolves to is a file cache shared by the process, since
// finding and opening a font file costs far more than a frame and gives the same font every time.
struct FontSetting {
    std::string path;
};
struct DefaultFont {
    std::string resolvedFor;  // the request the font below answers
    bool resolved = false;
    std::shared_ptr<Font> font;
};
DefaultFont& DefaultState() {
    static DefaultFont state;
    return state;
}
std::string SettingPath() {
    // Without an engine the setting counts as empty, so Default can still go on to fontconfig.
    return Engine::Exists() ? Engine::Current().RunState<FontSetting>().path : "";
}

}  // namespace

// Owns the SDL_ttf handles, keyed by pixel size after clamping, and closes them when the font
// goes.
struct Font::Impl {
    std::string path;
    int faceIndex = 0;
    // Mutable because the const drawing methods add sizes as they need them.
    mutable std::map<int, TTF_Font*> sizes;

    ~Impl() {
        for (auto& [size, font] : sizes) TTF_CloseFont(font);
    }
    TTF_Font* At(int pixelSize) const {
        // Clamped before the lookup, so 600 and 512 share one handle and 0 is drawn at 1 px.
        pixelSize = std::clamp(pixelSize, kMinPixels, kMaxPixels);
        auto it = sizes.find(pixelSize);
        if (it != sizes.end()) return it->second;
        TTF_Font* font = TTF_OpenFontIndex(path.c_str(), pixelSize, faceIndex);
        // A failure is not stored: the next call at this size tries again, and logs again if it
        // fails.
        if (!font) {
            log::Error("font '{}' cannot be opened at {} px: {}", path, pixelSize, TTF_GetError());
            return nullptr;
        }
        sizes.emplace(pixelSize, font);
        return font;
    }
};

Font::Font(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
// Defined here because unique_ptr needs the complete Impl to delete it.
Font::~Font() = default;

const std::string& Font::Path() const {
    return impl_->path;
}

Result<std::shared_ptr<Font>> Font::Open(const std::string& path, int faceIndex) {
    if (!TtfReady()) return Fail("SDL_ttf did not start");
    TTF_Font* probe = TTF_OpenFontIndex(path.c_str(), kProbePixels, faceIndex);
    if (!probe) return Fail(TTF_GetError());
    auto impl = std::make_unique<Impl>();
    impl->path = path;
    impl->faceIndex = faceIndex;
    // The probe handle is kept as the first cached size, so Impl closes it with the rest.
    impl->sizes.emplace(kProbePixels, probe);
    // The constructor is private, which make_shared could not reach.
    return std::shared_ptr<Font>(new Font(std::move(impl)));
}

std::shared_ptr<Font> Font::Load(const std::string& path, int faceIndex) {
    auto font = Open(path, faceIndex);
    if (!font) {
        log::Error("font '{}' cannot be opened ({}); texts drawn with it show nothing", path, font.Error());
        return nullptr;
    }
    return *font;
}

// Only stores the path; Default notices the change at its next call, by the request text.
void Font::SetDefaultPath(const std::string& path) {
    Engine::Current().RunState<FontSetting>().path = path;
}

std::shared_ptr<Font> Font::Default() {
    DefaultFont& state = DefaultState();
    const std::string settingPath = SettingPath();
    const char* env = std::getenv("SKYLARK_FONT");
    // The prefix keeps the sources apart: the same path gives "env:/a.ttf" from the variable and
    // "setting:/a.ttf" from the setting, which are two requests.
    const std::string request = env && *env            ? std::string("env:") + env
                                : !settingPath.empty() ? "setting:" + settingPath
                                                       : std::string("fontconfig");
    // A null font is an answer too, so a failed lookup is neither repeated nor logged again while
    // the request stays the same.
    if (state.resolved && state.resolvedFor == request) return state.font;
    state.resolved = true;
    state.resolvedFor = request;
    state.font = nullptr;
    // The first source that is set decides alone: if its file fails to open, the later ones are
    // not tried.
    if (env && *env) {
        auto font = Open(env, 0);
        if (font)
            state.font = *font;
        else
            log::Error("font '{}' named by SKYLARK_FONT cannot be opened ({}); texts draw nothing", env,
                       font.Error());
    } else if (!settingPath.empty()) {
        auto font = Open(settingPath, 0);
        if (font)
            state.font = *font;
        else
            log::Error("font '{}' of the font setting cannot be opened ({}); texts draw nothing", settingPath,
                       font.Error());
    } else {
        int index = 0;
        const std::string path = MatchFamily(kFamily, index);
        if (path.empty())
            log::Error(
                "font '{}' not found through fontconfig (install fonts-wqy-microhei, or set SKYLARK_FONT "
                "to a font file); texts draw nothing",
                kFamily);
        else if (auto font = Open(path, index))
            state.font = *font;
        else
            log::Error("font '{}' ({}) cannot be opened ({}); texts draw nothing", kFamily, path,
                       font.Error());
    }
    return state.font;
}

bool Font::HasGlyph(char32_t codePoint) const {
    TTF_Font* font = impl_->At(kProbePixels);
    return font && TTF_GlyphIsProvided32(font, static_cast<Uint32>(codePoint)) != 0;
}

Image Font::RenderGlyph(char32_t codePoint, int pixelSize) const {
    TTF_Font* font = impl_->At(pixelSize);
    if (!font) return {};
    return ToImage(
        TTF_RenderGlyph32_Blended(font, static_cast<Uint32>(codePoint), SDL_Color{255, 255, 255, 255}));
}

Image Font::Render(const std::string& utf8, int pixelSize, int wrapWidth, HorizontalAlign align) const {
    if (utf8.empty()) return {};
    TTF_Font* font = impl_->At(pixelSize);
    if (!font) return {};
    // Alignment is state of the handle, which is shared by all texts of this size, so it is set
    // before each render.
    TTF_SetFontWrappedAlign(font, align == HorizontalAlign::Center  ? TTF_WRAPPED_ALIGN_CENTER
                                  : align == HorizontalAlign::Right ? TTF_WRAPPED_ALIGN_RIGHT
                                                                    : TTF_WRAPPED_ALIGN_LEFT);
    // A negative width is raised to 0, since the unsigned cast would turn it into a huge one.
    SDL_Surface* surface = TTF_RenderUTF8_Blended_Wrapped(font, utf8.c_str(), SDL_Color{255, 255, 255, 255},
                                                          static_cast<Uint32>(std::max(0, wrapWidth)));
    if (!surface) {
        log::Warn("text '{}' could not be drawn: {}", utf8, TTF_GetError());
        return {};
    }
    return ToImage(surface);
}

}  // namespace sk::ui
