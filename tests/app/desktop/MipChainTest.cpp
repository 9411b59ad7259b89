#include "app/desktop/MipChain.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace desktop {
namespace {

// Each level averages 2 x 2 blocks of the one above, down to a single pixel, channels apart.
TEST(MipChain, AveragesBlocksDownToOnePixel) {
  // 4 x 2, two channels: the second channel is 255 minus the first.
  const std::vector<uint8_t> image = {0,  255, 10, 245, 100, 155, 200, 55,
                                      20, 235, 30, 225, 0,   255, 3,   252};
  const std::vector<MipLevel> levels = BuildMipChain(image.data(), 4, 2, 2);
  ASSERT_EQ(levels.size(), 2u);
  EXPECT_EQ(levels[0].width, 2);
  EXPECT_EQ(levels[0].height, 1);
  // (0+10+20+30)/4 = 15; (100+200+0+3)/4 = 75.75, rounded to 76.
  EXPECT_EQ(levels[0].pixels, (std::vector<uint8_t>{15, 240, 76, 179}));
  EXPECT_EQ(levels[1].width, 1);
  EXPECT_EQ(levels[1].height, 1);
  EXPECT_EQ(levels[1].pixels, (std::vector<uint8_t>{46, 210}));
}

// Sides that are odd or already 1 keep the chain within the image (the sanitizers watch reads).
TEST(MipChain, OddAndThinSidesStayInside) {
  struct Case {
    int width, height;
    std::vector<std::pair<int, int>> sizes;
  };
  const Case cases[] = {
      {1, 4, {{1, 2}, {1, 1}}},
      {5, 3, {{2, 1}, {1, 1}}},
      {1, 1, {}},
  };
  for (const Case& c : cases) {
    const std::vector<uint8_t> image(static_cast<size_t>(c.width * c.height), 200);
    const std::vector<MipLevel> levels = BuildMipChain(image.data(), c.width, c.height, 1);
    ASSERT_EQ(levels.size(), c.sizes.size()) << c.width << "x" << c.height;
    for (size_t i = 0; i < levels.size(); ++i) {
      EXPECT_EQ(levels[i].width, c.sizes[i].first);
      EXPECT_EQ(levels[i].height, c.sizes[i].second);
      EXPECT_EQ(levels[i].pixels, std::vector<uint8_t>(levels[i].pixels.size(), 200));
    }
  }
}

}  // namespace
}  // namespace desktop
