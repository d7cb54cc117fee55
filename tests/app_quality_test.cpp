// The rendering quality a run draws at: the command line's word, else the store's "Quality", else the
// default.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "app/Quality.h"
#include "platform/core/Engine.h"
#include "platform/storage/SettingsStore.h"

namespace {

// Checks how ChooseQuality settles on one quality from a command-line word and a settings store.
// Each row gets a fresh in-memory store, so no file is touched and rows cannot affect one another.
// An empty command line stands for no word given.
struct QualityCase {
    const char* name;
    std::string commandLine;
    std::optional<std::string> stored;  // nothing: no "Quality" key at all
    sk::RenderQuality expected;
};

void PrintTo(const QualityCase& c, std::ostream* os) {
    *os << c.name;
}

class Choice : public ::testing::TestWithParam<QualityCase> {};

TEST_P(Choice, FollowsTheCommandLineThenTheStore) {
    sk::Engine engine;
    auto store = sk::SettingsStore::OpenInMemory();
    // No value leaves the key out, while StoredEmpty writes an empty string; both must lead to the
    // default.
    if (GetParam().stored) store->SetString("Quality", *GetParam().stored);
    EXPECT_EQ(app::ChooseQuality(GetParam().commandLine, *store), GetParam().expected);
}

// The two CommandLineWins rows store the opposite word, so reading the wrong source gives the
// wrong answer. "HIGH" falls back because the match is case-sensitive.
INSTANTIATE_TEST_SUITE_P(
    Quality, Choice,
    ::testing::Values(QualityCase{"NothingSaid", "", std::nullopt, app::kDefaultQuality},
                      QualityCase{"StoredLow", "", "low", sk::RenderQuality::Low},
                      QualityCase{"StoredHigh", "", "high", sk::RenderQuality::High},
                      QualityCase{"CommandLineWinsHigh", "high", "low", sk::RenderQuality::High},
                      QualityCase{"CommandLineWinsLow", "low", "high", sk::RenderQuality::Low},
                      QualityCase{"StoredNonsense", "", "ultra", app::kDefaultQuality},
                      QualityCase{"StoredWrongCase", "", "HIGH", app::kDefaultQuality},
                      QualityCase{"StoredEmpty", "", "", app::kDefaultQuality}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
