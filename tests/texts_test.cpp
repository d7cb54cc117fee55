#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "platform/core/Assets.h"
#include "platform/core/Log.h"
#include "ui/Texts.h"

namespace {

nlohmann::json Table(const char* file) {
    std::ifstream in(sk::assets::Path(std::string("text/") + file));
    return nlohmann::json::parse(in);
}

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
    for (const auto& [key, text] : english.items()) EXPECT_TRUE(chinese.contains(key)) << key;
}

TEST(Texts, TheLanguageSwitchPicksTheTableAndAnUnknownKeyShowsItselfAndIsReported) {
    LanguageGuard restore;
    EXPECT_EQ(Texts::Get("language.name"), "中文");
    Texts::SetLanguage(Texts::Language::English);
    EXPECT_EQ(Texts::Get("language.name"), "English");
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
