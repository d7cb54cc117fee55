/*
 * Checks that the Chinese and English tables hold the same keys, that lookups follow the current
 * language, and that the starting language is picked from the command line, the saved choice or
 * the locale. The current language and the environment belong to the whole process, so the tests
 * that change them restore them in a destructor.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>

#include "platform/core/Assets.h"
#include "platform/core/Log.h"
#include "ui/LanguageChoice.h"
#include "ui/Texts.h"

namespace {

nlohmann::json Table(const char* file) {
    std::ifstream in(sk::assets::Path(std::string("text/") + file));
    return nlohmann::json::parse(in);
}

// Puts Chinese back even when an assertion leaves the test early, since the tests here take it as
// the language they start in.
struct LanguageGuard {
    ~LanguageGuard() { Texts::SetLanguage(Texts::Language::Chinese); }
};

TEST(Texts, EveryChineseTextHasAnEnglishOneAndNoEnglishTextIsOrphaned) {
    ASSERT_TRUE(Texts::Preload());
    const nlohmann::json chinese = Table("zh.json"), english = Table("en.json");
    for (const auto& [key, text] : chinese.items()) {
        EXPECT_TRUE(english.contains(key)) << key << " has no English text";
        EXPECT_FALSE(text.get<std::string>().empty()) << key;
    }
    // With the loop above this makes the two key sets equal.
    for (const auto& [key, text] : english.items()) EXPECT_TRUE(chinese.contains(key)) << key;
}

TEST(Texts, TheLanguageSwitchPicksTheTableAndAnUnknownKeyShowsItselfAndIsReported) {
    LanguageGuard restore;
    EXPECT_EQ(Texts::Get("language.name"), "中文");
    Texts::SetLanguage(Texts::Language::English);
    EXPECT_EQ(Texts::Get("language.name"), "English");
    // Emptied first so that the count of one below covers just the unknown key.
    sk::log::ClearErrors();
    EXPECT_EQ(Texts::Get("no.such.text"), "no.such.text");
    ASSERT_EQ(sk::log::Errors().size(), 1u);
    EXPECT_NE(sk::log::Errors()[0].find("no.such.text"), std::string::npos);
}

TEST(Texts, LanguageNamesParse) {
    EXPECT_EQ(Texts::Parse("zh"), Texts::Language::Chinese);
    EXPECT_EQ(Texts::Parse("en"), Texts::Language::English);
    EXPECT_EQ(Texts::Parse("EN"), std::nullopt);
    EXPECT_EQ(Texts::Parse(""), std::nullopt);
}

}  // namespace

TEST(Texts, TheCommandLineThenTheSavedChoiceThenAnEnglishLocalePickTheLanguage) {
    using L = Texts::Language;
    // A saved "garbage" names no language, so the choice falls through to en_US and gives English.
    // A locale in neither language, such as de_DE, ends in Chinese.
    const struct {
        LanguageSources sources;
        L expected;
    } cases[] = {
        {{"", "", ""}, L::Chinese},
        {{"", "", "en_GB.UTF-8"}, L::English},
        {{"", "", "en"}, L::English},
        {{"", "", "de_DE.UTF-8"}, L::Chinese},
        {{"", "", "C.UTF-8"}, L::Chinese},
        {{"", "zh", "en_US.UTF-8"}, L::Chinese},
        {{"", "en", "zh_CN.UTF-8"}, L::English},
        {{"", "garbage", "en_US.UTF-8"}, L::English},
        {{"zh", "en", "en_US.UTF-8"}, L::Chinese},
        {{"en", "zh", ""}, L::English},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ChooseLanguage(c.sources), c.expected)
            << "'" << c.sources.commandLine << "' '" << c.sources.saved << "' '" << c.sources.locale << "'";
}

TEST(Texts, TheLocaleIsTakenInTheOrderTheCLibraryTakesIt) {
    struct Env {
        const char* name;
        std::string saved;
        bool had;
        // `had` tells an unset variable from an empty one, so the destructor can unset it again
        // instead of leaving it empty.
        explicit Env(const char* n) : name(n), had(std::getenv(n) != nullptr) {
            // Copied, because a later setenv may invalidate the pointer getenv returned.
            if (had) saved = std::getenv(n);
        }
        ~Env() { had ? setenv(name, saved.c_str(), 1) : unsetenv(name); }
    } all("LC_ALL"), messages("LC_MESSAGES"), lang("LANG");
    setenv("LANG", "en_US.UTF-8", 1);
    setenv("LC_MESSAGES", "zh_CN.UTF-8", 1);
    setenv("LC_ALL", "", 1);
    // LC_MESSAGES also wins over LANG here, which is set to en_US.
    EXPECT_EQ(SystemLocale(), "zh_CN.UTF-8") << "an empty LC_ALL counts as unset";
    setenv("LC_ALL", "en_AU.UTF-8", 1);
    EXPECT_EQ(SystemLocale(), "en_AU.UTF-8");
}
