// Numbers typed by a player: only plain decimal text is a number, and nothing out of range or not whole
// is ever converted to an int (which would be undefined), nor anything past a float's range to a float.
#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <limits>

#include "app/Checked.h"
#include "app/UserText.h"

namespace {

struct TextCase {
    const char* text;
    std::optional<double> number;
    std::optional<int> whole;
};

void PrintTo(const TextCase& c, std::ostream* os) {
    *os << "\"" << c.text << "\"";
}

// "2.5E-1" reads as Text8_2_5E_1: letters and digits kept, anything else an underscore.
std::string CaseName(const ::testing::TestParamInfo<TextCase>& info) {
    std::string name = "Text" + std::to_string(info.index) + "_";
    for (const char* c = info.param.text; *c; ++c)
        name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
    return name;
}

class NumberTexts : public ::testing::TestWithParam<TextCase> {};

TEST_P(NumberTexts, ReadAsDecimalOnly) {
    EXPECT_EQ(app::ParseNumber(GetParam().text), GetParam().number);
    EXPECT_EQ(app::ParseWholeNumber(GetParam().text), GetParam().whole);
}

INSTANTIATE_TEST_SUITE_P(
    Numbers, NumberTexts,
    ::testing::Values(
        TextCase{"12", 12.0, 12}, TextCase{"-7", -7.0, -7}, TextCase{"+5", 5.0, 5}, TextCase{"010", 10.0, 10},
        TextCase{"-0.5", -0.5, std::nullopt}, TextCase{".5", 0.5, std::nullopt},
        TextCase{"5.", 5.0, std::nullopt}, TextCase{"1e3", 1000.0, std::nullopt},
        TextCase{"2.5E-1", 0.25, std::nullopt}, TextCase{"2147483647", 2147483647.0, 2147483647},
        TextCase{"2147483648", 2147483648.0, std::nullopt},
        TextCase{"-2147483648", -2147483648.0, std::numeric_limits<int>::min()},
        TextCase{"0x10", std::nullopt, std::nullopt}, TextCase{"inf", std::nullopt, std::nullopt},
        TextCase{"nan", std::nullopt, std::nullopt}, TextCase{"1e999", std::nullopt, std::nullopt},
        TextCase{"", std::nullopt, std::nullopt}, TextCase{"-", std::nullopt, std::nullopt},
        TextCase{".", std::nullopt, std::nullopt}, TextCase{"1e", std::nullopt, std::nullopt},
        TextCase{" 1", std::nullopt, std::nullopt}, TextCase{"1 ", std::nullopt, std::nullopt},
        TextCase{"3km", std::nullopt, std::nullopt}),
    CaseName);

TEST(Checked, IntsAreWholeAndInRange) {
    struct Case {
        double value;
        std::optional<int> result;
    };
    const double inf = std::numeric_limits<double>::infinity();
    for (const Case& c :
         {Case{0.0, 0}, Case{-3.0, -3}, Case{2147483647.0, 2147483647},
          Case{-2147483648.0, std::numeric_limits<int>::min()}, Case{2147483648.0, std::nullopt},
          Case{-2147483649.0, std::nullopt}, Case{1e10, std::nullopt}, Case{1e300, std::nullopt},
          Case{2.5, std::nullopt}, Case{inf, std::nullopt}, Case{-inf, std::nullopt},
          Case{std::nan(""), std::nullopt}})
        EXPECT_EQ(app::Checked<int>(c.value), c.result) << c.value;
}

TEST(Checked, FloatsAreFiniteAndInRange) {
    EXPECT_EQ(app::Checked<float>(0.25), 0.25f);
    EXPECT_EQ(app::Checked<float>(3.0e38), 3.0e38f);
    EXPECT_EQ(app::Checked<float>(-3.0e38), -3.0e38f);
    EXPECT_EQ(app::Checked<float>(1e39), std::nullopt);
    EXPECT_EQ(app::Checked<float>(-1e300), std::nullopt);
    EXPECT_EQ(app::Checked<float>(std::nan("")), std::nullopt);
}

TEST(Echo, QuotesAndClipsLongTextWithoutSplittingALetter) {
    EXPECT_EQ(app::Echo("short"), "'short'");
    EXPECT_EQ(app::Echo(std::string(80, 'a')), "'" + std::string(80, 'a') + "'");
    EXPECT_EQ(app::Echo(std::string(81, 'a')), "'" + std::string(80, 'a') + "...'");
    // 79 ASCII letters then a two-byte letter across the cut: it goes whole or not at all.
    EXPECT_EQ(app::Echo(std::string(79, 'a') + "\xC3\xA9" + "zzz"), "'" + std::string(79, 'a') + "...'");
}

}  // namespace
