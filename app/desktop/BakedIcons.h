#pragma once
// Colour icons for a build without a font renderer (the browser): the native build renders every
// icon the content's sprites name into an icon atlas and writes it as icons.png, with icons.json
// giving each icon's cell; the browser build reads both back into its atlas.

#include <filesystem>
#include <string>
#include <vector>

#include "app/desktop/IconAtlas.h"

namespace desktop {

class BakedIcons {
 public:
  static constexpr const char* kImage = "icons.png";
  static constexpr const char* kIndex = "icons.json";

  /// The icon of every sprite in the content folder's sprites/*.json, each once, sorted.
  static std::vector<std::string> SpriteIcons(const std::filesystem::path& assets);
  /// Renders `icons` in `atlas` (loaded) and writes both files into `folder`; false with a
  /// reason. Icons the font lacks are left out, as the window leaves them to their shapes.
  static bool Write(IconAtlas& atlas, const std::vector<std::string>& icons,
                    const std::filesystem::path& folder, std::string& error);
  /// Reads both files from `folder` into `atlas`; false with a reason when one is missing or
  /// damaged, or the bitmap is not of the atlas's size.
  static bool Read(const std::filesystem::path& folder, IconAtlas& atlas, std::string& error);
};

}  // namespace desktop
