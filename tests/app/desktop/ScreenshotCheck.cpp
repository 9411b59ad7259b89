// Checks a screenshot of the desktop game: not a blank frame, and the three things a player
// sees first — the sea (many blue-ish pixels), the island (sand or green pixels near the
// centre) and the interface (light text or panel pixels along the top).
// Usage: seven_screenshot_check FILE.png   (exit 0 when it passes, 1 with the reasons)

#include <stb_image.h>

#include <cstdio>
#include <set>

namespace {

struct Pixel {
  int r, g, b;
};

bool Blueish(Pixel p) {
  return p.b > p.r + 30 && p.b + 10 > p.g && p.b > 70;
}
bool Sand(Pixel p) {
  return p.r > 150 && p.g > 110 && p.r > p.b + 40 && p.g > p.b + 20;
}
bool Green(Pixel p) {
  return p.g > p.r + 15 && p.g > p.b + 10 && p.g > 60;
}
bool Light(Pixel p) {
  return p.r > 200 && p.g > 200 && p.b > 200;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s FILE.png\n", argv[0]);
    return 2;
  }
  int width = 0, height = 0, channels = 0;
  unsigned char* data = stbi_load(argv[1], &width, &height, &channels, 3);
  if (!data) {
    std::fprintf(stderr, "cannot read %s: %s\n", argv[1], stbi_failure_reason());
    return 1;
  }
  const auto at = [&](int x, int y) {
    const unsigned char* p = data + (static_cast<size_t>(y) * width + x) * 3;
    return Pixel{p[0], p[1], p[2]};
  };
  long blue = 0, island = 0, islandArea = 0, light = 0, topArea = 0;
  std::set<int> colours;
  const int topBand = height / 8;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const Pixel p = at(x, y);  // y = 0 is the top row
      colours.insert((p.r >> 3) << 10 | (p.g >> 3) << 5 | (p.b >> 3));
      if (Blueish(p)) ++blue;
      // The camera follows the ship, which starts beside the island: the middle 60% of the view.
      if (x > width / 5 && x < width * 4 / 5 && y > height / 5 && y < height * 4 / 5) {
        ++islandArea;
        if (Sand(p) || Green(p)) ++island;
      }
      if (y < topBand) {
        ++topArea;
        if (Light(p)) ++light;
      }
    }
  }
  stbi_image_free(data);

  const double seaShare = static_cast<double>(blue) / (static_cast<double>(width) * height);
  const double islandShare = islandArea ? static_cast<double>(island) / islandArea : 0.0;
  const double uiShare = topArea ? static_cast<double>(light) / topArea : 0.0;
  std::printf(
      "%dx%d: %zu colours, sea %.1f%%, island near the centre %.1f%%, light pixels on top %.2f%%\n",
      width, height, colours.size(), seaShare * 100, islandShare * 100, uiShare * 100);
  bool ok = true;
  const auto fail = [&](const char* why) {
    std::printf("FAIL: %s\n", why);
    ok = false;
  };
  if (colours.size() < 40) fail("the frame is nearly blank");
  if (seaShare < 0.25) fail("too little sea (blue-ish pixels)");
  if (islandShare < 0.02) fail("no island (sand or green pixels) near the centre");
  if (uiShare < 0.002) fail("no interface (light text or panel pixels) along the top");
  return ok ? 0 : 1;
}
