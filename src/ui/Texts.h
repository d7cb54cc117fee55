// Every text a player sees, by key, in the player's language: assets/text/zh.json (the game's own
// Chinese texts, the default) and assets/text/en.json beside it. Code names keys, never the texts, so a
// third language is one more table.
//   label->text = Texts::Get("complete.title");
#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "platform/core/Result.h"

class Texts {
public:
    enum class Language { Chinese, English };

    // Reads both tables now; a missing or broken table fails with one line naming the file. The binary
    // calls this before a scene is built, so a broken table ends the run there.
    static sk::Status Preload();
    // The text for `key` in the current language. A key the English table lacks gives the Chinese text;
    // a key neither table has gives the key itself. Each such miss is logged once.
    static const std::string& Get(std::string_view key);

    static void SetLanguage(Language language);
    static Language Current();
    // "zh" or "en"; anything else is nothing.
    static std::optional<Language> Parse(std::string_view name);
};
