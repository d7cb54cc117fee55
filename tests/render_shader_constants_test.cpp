// Values compiled into a shader as constants must read back as the very floats they were, in a form both
// GLSL flavours accept, whatever the value.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>

#include "platform/render/gl/Device.h"

namespace {

// The text between the brackets of the first constant.
std::string Arguments(const std::string& glsl) {
    // The search for "(" starts at the "=", and the one for ")" starts at that bracket. From
    // "const float kValue = float(0.5);" this gives "0.5".
    const size_t open = glsl.find('(', glsl.find('=')), close = glsl.find(')', open);
    return glsl.substr(open + 1, close - open - 1);
}

TEST(ShaderConstants, DeclareEachNameWithItsTypeAndComponents) {
    static constexpr const char* kNames[] = {"vec3 kColour", "float kScale", "vec4 kBands"};
    // The type in the name decides how many components of its row are used. The 9s mark the ones
    // that must be left out: "float kScale" takes only the 2.
    EXPECT_EQ(sk::gl::Device::Constants(kNames, {{1, 0.5f, 0.25f, 9}, {2, 9, 9, 9}, {-1, 0, 3, 4}}),
              "const vec3 kColour = vec3(1.0, 0.5, 0.25);\n"
              "const float kScale = float(2.0);\n"
              "const vec4 kBands = vec4(-1.0, 0.0, 3.0, 4.0);\n");
}

TEST(ShaderConstants, LiteralsAreExactFloatsOrZeroForWhatIsNotANumber) {
    static constexpr const char* kNames[] = {"float kValue"};
    const float inf = std::numeric_limits<float>::infinity();
    const struct {
        float value;
        float readBack;
    } cases[] = {{0.1f, 0.1f},   {1.0f / 3.0f, 1.0f / 3.0f}, {1e-7f, 1e-7f}, {-2.5e9f, -2.5e9f},
                 {16.0f, 16.0f}, {std::nanf(""), 0.0f},      {inf, 0.0f},    {-inf, 0.0f}};
    for (const auto& c : cases) {
        const std::string text = Arguments(sk::gl::Device::Constants(kNames, {glm::vec4(c.value)}));
        // The value 16 must be written like "16.0", because GLSL ES does not convert an integer
        // literal to float.
        EXPECT_NE(text.find_first_of(".e"), std::string::npos) << text << ": an integer literal";
        // Equality is exact on purpose: printing 0.1f or a third with too few digits would read
        // back as a neighbouring float.
        EXPECT_EQ(std::strtof(text.c_str(), nullptr), c.readBack) << text;
    }
}

TEST(ShaderConstants, MissingValuesAreZeroNotGarbage) {
    // Two names but one row of values: the second constant is still declared, filled with zeros.
    static constexpr const char* kNames[] = {"vec3 kA", "vec3 kB"};
    EXPECT_EQ(sk::gl::Device::Constants(kNames, {{1, 2, 3, 4}}),
              "const vec3 kA = vec3(1.0, 2.0, 3.0);\nconst vec3 kB = vec3(0.0, 0.0, 0.0);\n");
}

}  // namespace
