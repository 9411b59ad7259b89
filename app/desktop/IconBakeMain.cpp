// seven_iconbake ASSETS OUT: renders the colour icon of every sprite in ASSETS/sprites/*.json
// with the colour emoji font and writes OUT/icons.png and OUT/icons.json for the browser build,
// which has no font renderer of its own.

#include <cstdio>
#include <string>

#include "app/desktop/BakedIcons.h"
#include "app/desktop/IconAtlas.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: seven_iconbake ASSETS_DIR OUT_DIR\n");
    return 2;
  }
  desktop::IconAtlas atlas;
  std::string error;
  const auto icons = desktop::BakedIcons::SpriteIcons(argv[1]);
  if (!atlas.Load(desktop::IconAtlas::FindIconFont(), error) ||
      !desktop::BakedIcons::Write(atlas, icons, argv[2], error)) {
    std::fprintf(stderr, "seven_iconbake: %s\n", error.c_str());
    return 1;
  }
  std::printf("%zu of %zu icons baked into %s\n", atlas.Count(), icons.size(), argv[2]);
  return 0;
}
