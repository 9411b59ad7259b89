/*
 * Tests flipping the rows of a raw pixel buffer and writing one as a PNG. Both tests use images in
 * which a row's place can be told from its bytes, so rows in the wrong order show up in a plain
 * comparison. The written file is read back with stb_image, and then come the inputs the writer
 * has to refuse.
 */
#include "app/desktop/PngWriter.h"

#include <gtest/gtest.h>
#include <stb_image.h>

#include <filesystem>

namespace desktop {
namespace {

// Rows numbered by their first byte, `channels` bytes per pixel.
std::vector<uint8_t> NumberedRows(int width, int height, int channels) {
  std::vector<uint8_t> pixels(static_cast<size_t>(width * height * channels));
  // Row y starts at y * 10: with width 2 and 3 channels, row 4 holds 40 to 45.
  for (int y = 0; y < height; ++y)
    for (int i = 0; i < width * channels; ++i)
      pixels[static_cast<size_t>(y * width * channels + i)] = static_cast<uint8_t>(y * 10 + i);
  return pixels;
}

TEST(DesktopPng, FlipRowsReversesRowOrder) {
  struct Case {
    int width, height, channels;
  };
  // An even count of rows, an odd one whose middle row must stay put, and a single row.
  for (const Case c : {Case{3, 4, 4}, Case{2, 5, 3}, Case{4, 1, 4}}) {
    std::vector<uint8_t> pixels = NumberedRows(c.width, c.height, c.channels);
    const std::vector<uint8_t> original = pixels;
    FlipRows(pixels, c.width, c.height, c.channels);
    const size_t stride = static_cast<size_t>(c.width * c.channels);
    for (int y = 0; y < c.height; ++y)
      for (size_t i = 0; i < stride; ++i)
        EXPECT_EQ(pixels[y * stride + i], original[(c.height - 1 - y) * stride + i])
            << c.height << " rows";
    FlipRows(pixels, c.width, c.height, c.channels);
    EXPECT_EQ(pixels, original) << "twice is nothing";
  }
  // A buffer smaller than it claims is left alone rather than overrun.
  std::vector<uint8_t> small(10, 7);
  // The stated size needs 64 bytes and the buffer has 10.
  FlipRows(small, 4, 4, 4);
  EXPECT_EQ(small, std::vector<uint8_t>(10, 7));
}

TEST(DesktopPng, WritesWhatItIsGiven) {
  const auto file = std::filesystem::temp_directory_path() / "seven_desktop_png_test.png";
  const int w = 5, h = 3;
  const std::vector<uint8_t> pixels = NumberedRows(w, h, 4);
  ASSERT_TRUE(WritePng(file, w, h, pixels));
  int rw = 0, rh = 0, channels = 0;
  // The last argument asks for four channels whatever the file holds, which is why w * h * 4 = 60
  // bytes are compared below.
  unsigned char* back = stbi_load(file.string().c_str(), &rw, &rh, &channels, 4);
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(rw, w);
  EXPECT_EQ(rh, h);
  EXPECT_EQ(std::vector<uint8_t>(back, back + w * h * 4), pixels) << "first row is the top row";
  stbi_image_free(back);
  std::filesystem::remove(file);

  EXPECT_FALSE(WritePng(file, w, h, std::vector<uint8_t>(3))) << "wrong buffer size";
  EXPECT_FALSE(WritePng(file, 0, h, {})) << "no width";
  EXPECT_FALSE(
      WritePng(std::filesystem::temp_directory_path() / "no-such-dir" / "x.png", w, h, pixels));
}

}  // namespace
}  // namespace desktop
