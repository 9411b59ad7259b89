/*
 * Collects the icon names used by sprite files, saves an atlas rendered from them as a bitmap plus
 * a JSON index, and loads that pair back. Write and Read share one format: each index key is an
 * icon name, and its value is the cell as six numbers in fixed order. SpriteIcons supplies a list
 * Write can take. The atlas passed to Read must already have the bitmap's dimensions.
 */
#include "app/desktop/BakedIcons.h"

#include <stb_image.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <set>
#include <sstream>

#include <nlohmann/json.hpp>

#include "app/desktop/PngWriter.h"
#include "engine/content/JsonText.h"

namespace desktop {

namespace fs = std::filesystem;

std::vector<std::string> BakedIcons::SpriteIcons(const fs::path& assets) {
  std::set<std::string> icons;
  std::error_code ec;
  // With the error code, a missing sprites folder gives an empty list instead of an exception.
  for (const auto& entry : fs::directory_iterator(assets / "sprites", ec)) {
    if (entry.path().extension() != ".json") continue;
    std::ifstream in(entry.path(), std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    const nlohmann::json root = engine::ParseJsonText(text.str());
    if (!root.is_object() || !root.contains("sprites") || !root["sprites"].is_object()) continue;
    for (const auto& [name, sprite] : root["sprites"].items())
      if (sprite.is_object() && sprite.contains("icon") && sprite["icon"].is_string())
        icons.insert(sprite["icon"].get<std::string>());
  }
  // The set has already dropped duplicates and sorted the names, so the result does not depend on
  // directory order.
  return {icons.begin(), icons.end()};
}

bool BakedIcons::Write(IconAtlas& atlas, const std::vector<std::string>& icons,
                       const fs::path& folder, std::string& error) {
  if (!atlas.IsLoaded()) {
    error = "no icon font to render the icons with";
    return false;
  }
  // Called for its effect on the atlas, so the result is dropped; it must come before the cells
  // and pixels are read below.
  for (const std::string& icon : icons) atlas.Find(icon);
  nlohmann::json index = nlohmann::json::object();
  for (const auto& [name, cell] : atlas.Cells())
    index[name] = {cell.u0, cell.v0, cell.u1, cell.v1, cell.width, cell.height};
  std::error_code ec;
  // A failure here is not checked, but shows up when the bitmap cannot be written.
  fs::create_directories(folder, ec);
  const std::vector<uint8_t> pixels(atlas.Pixels().begin(), atlas.Pixels().end());
  if (!WritePng(folder / kImage, atlas.Width(), atlas.Height(), pixels)) {
    error = "cannot write " + (folder / kImage).string();
    return false;
  }
  std::ofstream out(folder / kIndex, std::ios::binary);
  out << index.dump(1) << '\n';
  if (!out) {
    error = "cannot write " + (folder / kIndex).string();
    return false;
  }
  return true;
}

bool BakedIcons::Read(const fs::path& folder, IconAtlas& atlas, std::string& error) {
  std::ifstream in(folder / kIndex, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  const nlohmann::json index = engine::ParseJsonText(text.str());
  // A file that could not be opened leaves the stream failed, so it ends here as malformed JSON
  // does.
  if (!in || !index.is_object()) {
    error = "no readable icon index at " + (folder / kIndex).string();
    return false;
  }
  std::map<std::string, IconCell, std::less<>> cells;
  for (const auto& [name, value] : index.items()) {
    if (!value.is_array() || value.size() != 6 ||
        !std::all_of(value.begin(), value.end(), [](const auto& v) { return v.is_number(); })) {
      error = (folder / kIndex).string() + ": the cell of \"" + name + "\" is not six numbers";
      return false;
    }
    // The order must match the array built in Write: four texture coordinates, then width and
    // height.
    cells[name] = IconCell{value[0].get<float>(), value[1].get<float>(), value[2].get<float>(),
                           value[3].get<float>(), value[4].get<int>(),   value[5].get<int>()};
  }
  int width = 0, height = 0, channels = 0;
  // The last argument asks for four channels whatever the file holds, which is why the copy below
  // takes width * height * 4 bytes.
  unsigned char* data =
      stbi_load((folder / kImage).string().c_str(), &width, &height, &channels, 4);
  if (!data) {
    error = "no readable icon bitmap at " + (folder / kImage).string();
    return false;
  }
  std::vector<uint8_t> pixels(data, data + static_cast<size_t>(width) * height * 4);
  stbi_image_free(data);
  // The atlas is first changed by Adopt, so every earlier failure leaves it as it was.
  if (width != atlas.Width() || height != atlas.Height() ||
      !atlas.Adopt(std::move(pixels), cells)) {
    error = (folder / kImage).string() + " is not of the icon atlas's size";
    return false;
  }
  return true;
}

}  // namespace desktop
