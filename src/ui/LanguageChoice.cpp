#include "ui/LanguageChoice.h"

#include <cstdlib>

Texts::Language ChooseLanguage(const LanguageSources& sources) {
    if (auto chosen = Texts::Parse(sources.commandLine)) return *chosen;
    if (auto saved = Texts::Parse(sources.saved)) return *saved;
    if (sources.locale.rfind("en", 0) == 0) return Texts::Language::English;
    return Texts::Language::Chinese;
}

std::string SystemLocale() {
    // The C library's order: LC_ALL overrides LC_MESSAGES, which overrides LANG; an empty one is unset.
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"})
        if (const char* value = std::getenv(name); value && *value) return value;
    return "";
}

const char* LanguageCode(Texts::Language language) {
    return language == Texts::Language::English ? "en" : "zh";
}
