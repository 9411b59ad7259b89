/*
 * Checks colours with float channels: reading and writing hex text, blending, and the named
 * constants. Malformed text gives an empty optional and not a fallback colour, so callers can tell
 * a bad string from black.
 */
#include "engine/math/Color.h"

#include <gtest/gtest.h>

#include <optional>

namespace engine {
namespace {

TEST(MathColor, FromHexParsesBothLengths) {
  struct Case {
    const char* text;
    std::optional<Color> expected;
  };
  // Six or eight digits are accepted in either case, with or without one leading #, and six digits
  // mean full alpha. The 80 in the third case is 128, hence 128 / 255.
  const Case cases[] = {
      {"#FF0000", Color::Red()},
      {"#00ff00", Color::Green()},
      {"#0000FF80", Color{0.0f, 0.0f, 1.0f, 128.0f / 255.0f}},
      {"FFFFFF", Color::White()},
      {"#00000000", Color::Clear()},
      {"#336699", Color{0x33 / 255.0f, 0x66 / 255.0f, 0x99 / 255.0f, 1.0f}},
      {"", std::nullopt},
      {"#", std::nullopt},
      {"#FFF", std::nullopt},
      {"#FF00000", std::nullopt},
      {"#GG0000", std::nullopt},
      {"#FF0000FF00", std::nullopt},
      {"##FF0000", std::nullopt},
      {" #FF0000", std::nullopt},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Color::FromHex(c.text), c.expected) << '"' << c.text << '"';
  }
}

TEST(MathColor, ToHexRoundTripsAndClamps) {
  EXPECT_EQ(Color::FromHex("#12AB34CD")->ToHex(), "#12AB34CD");
  // Channels are clamped to 0 to 1 and then rounded: 0.5 * 255 is 127.5, which becomes 128 and is
  // written as 80.
  EXPECT_EQ((Color{2.0f, -1.0f, 0.5f, 1.0f}).ToHex(), "#FF0080FF");
}

TEST(MathColor, DefaultsAndBlending) {
  EXPECT_EQ(Color{}, Color::Black());
  EXPECT_EQ((Color{0.2f, 0.4f, 0.6f}).a, 1.0f);
  EXPECT_EQ(Color::Lerp(Color::Black(), Color::White(), 0.5f), Color::Gray());
  // A factor above 1 is clamped, so the blend stops at the second colour.
  EXPECT_EQ(Color::Lerp(Color::Black(), Color::White(), 4.0f), Color::White());
  EXPECT_EQ(Color::Lerp(Color::Red(), Color::Clear(), 0.5f), (Color{0.5f, 0.0f, 0.0f, 0.5f}));
  EXPECT_EQ(Color::White() * Color::Yellow(), Color::Yellow());
  EXPECT_EQ(Color::Red().WithAlpha(0.25f).a, 0.25f);
}

}  // namespace
}  // namespace engine
