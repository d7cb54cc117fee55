// Which table the player reads: the command line's choice first, then the one saved on the settings page,
// then an English system locale; Chinese otherwise.
#pragma once
#include <string>

#include "ui/Texts.h"

struct LanguageSources {
    std::string commandLine;  // "zh", "en" or empty
    std::string saved;        // the store's "Language"; anything but "zh" and "en" is ignored
    std::string locale;       // the first set of LC_ALL, LC_MESSAGES, LANG
};

Texts::Language ChooseLanguage(const LanguageSources& sources);
// The system's locale as the C library would pick it for messages.
std::string SystemLocale();
// "zh" or "en", as the store keeps it.
const char* LanguageCode(Texts::Language language);
