/*
 * Tests text formatting with numbered placeholders. A table of patterns runs against one fixed set
 * of arguments to pin down what counts as a placeholder and what is kept as written. The remaining
 * tests vary the arguments instead: their types, the text of floating-point numbers, and arguments
 * that themselves contain braces.
 */
#include "engine/core/Format.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

namespace engine {
namespace {

struct PatternCase {
  const char* pattern;
  const char* expected;
};

// Arguments for every case: {0} = 7, {1} = "ab", {2} = 2.5.
class FormatPattern : public ::testing::TestWithParam<PatternCase> {};

TEST_P(FormatPattern, ReplacesPlaceholdersAndKeepsEverythingElse) {
  const PatternCase& c = GetParam();
  EXPECT_EQ(Format(c.pattern, 7, "ab", 2.5), c.expected) << "pattern: " << c.pattern;
}

// Doubled braces fold to one and are read from the left: "{{{0}}}" is "{{", "{0}", "}}" and gives
// "{7}". Anything that is not a plain index of an existing argument stays as written, while a
// leading zero is accepted, so "{01}" means argument 1. 4294967296 is 2 to the power 32: an index
// wrapped to 32 bits would become 0 and wrongly print 7.
INSTANTIATE_TEST_SUITE_P(
    Format, FormatPattern,
    ::testing::Values(
        PatternCase{"", ""}, PatternCase{"plain text", "plain text"}, PatternCase{"{0}", "7"},
        PatternCase{"{0} {1} {2}", "7 ab 2.5"},
        PatternCase{"{2}{1}{0}{1}", "2.5ab7ab"},  // any order, repeats
        PatternCase{"{{0}}", "{0}"}, PatternCase{"{{{0}}}", "{7}"},
        PatternCase{"a }} b {{", "a } b {"}, PatternCase{"{3}", "{3}"},  // no such argument
        PatternCase{"{x}", "{x}"}, PatternCase{"{}", "{}"}, PatternCase{"{ 0}", "{ 0}"},
        PatternCase{"{0 }", "{0 }"}, PatternCase{"{0:N2}", "{0:N2}"}, PatternCase{"{-1}", "{-1}"},
        PatternCase{"{", "{"}, PatternCase{"}", "}"}, PatternCase{"{0", "{0"},
        PatternCase{"tail {", "tail {"}, PatternCase{"{{", "{"}, PatternCase{"{0}}", "7}"},
        PatternCase{"{01}", "ab"}, PatternCase{"{99999999999999999999}", "{99999999999999999999}"},
        PatternCase{"{4294967296}", "{4294967296}"}, PatternCase{"{{1}", "{1}"},
        PatternCase{"{{{1}", "{ab"}));

TEST(Format, NoArgumentsLeavesPlaceholdersButFoldsBraces) {
  EXPECT_EQ(Format("{0} {{x}}"), "{0} {x}");
}

TEST(Format, ArgumentTypes) {
  const std::string text = "rum";
  const std::string_view view = "keys";
  // A null C string prints as empty text, which leaves nothing between the last two bars.
  const char* nullText = nullptr;
  char buffer[] = "gold";
  EXPECT_EQ(Format("{0}|{1}|{2}|{3}|{4}", text, view, "lit", nullText, buffer),
            "rum|keys|lit||gold");
  EXPECT_EQ(Format("{0} {1}", true, false), "True False");
  EXPECT_EQ(Format("{0}", 'x'), "x");
  EXPECT_EQ(Format("{0} {1} {2} {3}", -5, 0u, std::numeric_limits<int64_t>::min(),
                   std::numeric_limits<uint64_t>::max()),
            "-5 0 -9223372036854775808 18446744073709551615");
  // Both types are usually character types in C++, yet they print as numbers, unlike the char 'x'
  // above.
  EXPECT_EQ(Format("{0} {1}", static_cast<int8_t>(-3), static_cast<uint8_t>(200)), "-3 200");
}

TEST(Format, FloatsUseTheShortestRoundTripText) {
  EXPECT_EQ(Format("{0}", 2.5), "2.5");
  EXPECT_EQ(Format("{0}", 3.0f), "3");
  EXPECT_EQ(Format("{0}", 0.1f), "0.1");  // not 0.100000001
  EXPECT_EQ(Format("{0}", 0.1), "0.1");
  // The sign of negative zero is kept, since dropping it would not give the same value back.
  EXPECT_EQ(Format("{0}", -0.0), "-0");
  EXPECT_EQ(Format("{0}", 1e21), "1e+21");
  EXPECT_EQ(Format("{0}", std::numeric_limits<double>::max()), "1.7976931348623157e+308");
  EXPECT_EQ(Format("{0}", std::numeric_limits<float>::infinity()), "inf");
  EXPECT_EQ(Format("{0}", std::numeric_limits<double>::quiet_NaN()), "nan");
}

TEST(Format, ArgumentTextIsNeverReinterpretedAsAPattern) {
  // Inserted text is not scanned again: the "{1}" that comes from argument 0 stays, and only the
  // pattern's own "{1}" becomes x.
  EXPECT_EQ(Format("{0}-{1}", "{1}", "x"), "{1}-x");
  EXPECT_EQ(Format("{0}", "{{"), "{{");
}

}  // namespace
}  // namespace engine
