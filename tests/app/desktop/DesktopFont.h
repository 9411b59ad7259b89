#pragma once
// The interface font, baked once for all desktop tests (baking takes a moment under the
// sanitizers). Tests skip when DejaVu Sans is not installed.

#include <gtest/gtest.h>

#include "app/desktop/FontAtlas.h"

namespace desktop::test {

/// The loaded atlas, or nullptr when the fonts are missing.
inline const FontAtlas* SharedFont() {
  static FontAtlas* font = [] {
    auto* atlas = new FontAtlas;
    std::string error;
    const auto regular = FontAtlas::FindFontFile("DejaVuSans.ttf");
    const auto bold = FontAtlas::FindFontFile("DejaVuSans-Bold.ttf");
    if (regular.empty() || bold.empty() || !atlas->Load(regular, bold, error)) {
      delete atlas;
      return static_cast<FontAtlas*>(nullptr);
    }
    return atlas;
  }();
  return font;
}

#define DESKTOP_REQUIRE_FONT(font)                       \
  const FontAtlas* font = ::desktop::test::SharedFont(); \
  if (!font) GTEST_SKIP() << "DejaVu Sans is not installed (fonts-dejavu-core)"

}  // namespace desktop::test
