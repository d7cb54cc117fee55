/*
 * Loads both tables once, on first use, and answers lookups from them with fallbacks. Preload and
 * Get share the tables held by Loaded; a failed load leaves both empty beside an error text, which
 * Preload returns and Get does not look at. The chosen language is kept apart from the tables, so
 * switching it reads no file.
 */
#include "ui/Texts.h"

#include <map>
#include <set>

#include "platform/core/Assets.h"
#include "platform/core/DataFile.h"
#include "platform/core/Log.h"

namespace {

constexpr std::size_t kMaxTexts = 4096;

using Table = std::map<std::string, std::string, std::less<>>;

Table ReadTable(const std::string& file) {
    const sk::DataReader reader = sk::DataReader::Load(sk::assets::Path("text/" + file));
    Table table;
    for (const std::string& key : reader.Keys(kMaxTexts)) table[key] = reader.Text(key);
    return table;
}

struct Tables {
    Table chinese;
    Table english;
    std::string error;
};

const Tables& Loaded() {
    static const Tables tables = [] {
        try {
            return Tables{ReadTable("zh.json"), ReadTable("en.json"), ""};
        } catch (const sk::DataError& e) {
            // The error becomes part of the value, since an exception leaving this initializer
            // would make the next call read the files again.
            return Tables{{}, {}, e.what()};
        }
    }();
    return tables;
}

Texts::Language& Chosen() {
    static Texts::Language language = Texts::Language::Chinese;
    return language;
}

// A missing text is a fault of the tables, not of the player: say it once per key, not once per frame.
void ReportMissing(std::string_view key, const char* table) {
    static std::set<std::string, std::less<>> reported;
    // The set holds the key without its table, so in English a key missing from both tables is
    // logged once, for en.json.
    if (reported.emplace(key).second) sk::log::Error("no text '{}' in {}", key, table);
}

}  // namespace

sk::Status Texts::Preload() {
    if (!Loaded().error.empty()) return sk::Fail(Loaded().error);
    return sk::Success();
}

const std::string& Texts::Get(std::string_view key) {
    const Tables& tables = Loaded();
    if (Chosen() == Language::English) {
        if (auto it = tables.english.find(key); it != tables.english.end()) return it->second;
        ReportMissing(key, "text/en.json");
    }
    if (auto it = tables.chinese.find(key); it != tables.chinese.end()) return it->second;
    ReportMissing(key, "text/zh.json");
    static std::map<std::string, std::string, std::less<>> keysShown;
    // Get returns a reference, so the key is copied into a map that lives on; adding further keys
    // does not move the strings already there.
    return keysShown.try_emplace(std::string(key), key).first->second;
}

void Texts::SetLanguage(Language language) {
    Chosen() = language;
}

Texts::Language Texts::Current() {
    return Chosen();
}

std::optional<Texts::Language> Texts::Parse(std::string_view name) {
    if (name == "zh") return Language::Chinese;
    if (name == "en") return Language::English;
    return std::nullopt;
}
