// Checks the screenshot tour of the desktop game (seven_isles --tour DIR): for each screen, the
// widgets a player needs there were drawn wholly inside the window, their part of the picture
// is not a flat colour, and the popup that should be open is.
// Usage: seven_tour_check DIR   (exit 0 when every screen passes, 1 with the reasons)

#include <stb_image.h>

#include <cstdio>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace {

struct Item {
  std::string kind;
  int x = 0, y = 0, w = 0, h = 0;  // screen pixels, origin bottom-left
  std::string path;
};

struct Shot {
  std::vector<Item> items;
  std::vector<std::string> open;
  unsigned char* pixels = nullptr;
  int width = 0, height = 0;
};

struct Screen {
  const char* name;
  std::vector<const char*> widgets;  // path endings that must be drawn on screen
  const char* openPopup;             // a popup path ending that must be open, or nullptr
  // Pairs of drawn widgets that must not overlap (a caption over its icon is unreadable).
  std::vector<std::pair<const char*, const char*>> apart = {};
};

bool EndsWith(const std::string& text, const std::string& end) {
  return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

bool Load(const std::string& folder, const char* name, Shot& shot, std::string& why) {
  const std::string png = folder + "/" + name + ".png";
  int channels = 0;
  shot.pixels = stbi_load(png.c_str(), &shot.width, &shot.height, &channels, 3);
  if (!shot.pixels) {
    why = "cannot read " + png;
    return false;
  }
  std::ifstream in(folder + "/" + name + ".txt");
  if (!in) {
    why = std::string("no widget list for ") + name;
    return false;
  }
  std::string line;
  while (std::getline(in, line)) {
    std::istringstream words(line);
    std::string kind;
    words >> kind;
    if (kind == "open") {
      std::string path;
      std::getline(words >> std::ws, path);
      shot.open.push_back(path);
      continue;
    }
    Item item;
    item.kind = kind;
    words >> item.x >> item.y >> item.w >> item.h;
    std::getline(words >> std::ws, item.path);
    shot.items.push_back(item);
  }
  return true;
}

// Distinct colours (4 bits a channel) inside an item's rectangle of the picture.
size_t Colours(const Shot& shot, const Item& item) {
  std::set<int> colours;
  for (int y = item.y; y < item.y + item.h; ++y) {
    const int row = shot.height - 1 - y;  // the PNG's first row is the top
    for (int x = item.x; x < item.x + item.w; ++x) {
      const unsigned char* p = shot.pixels + (static_cast<size_t>(row) * shot.width + x) * 3;
      colours.insert((p[0] >> 4) << 8 | (p[1] >> 4) << 4 | (p[2] >> 4));
    }
  }
  return colours.size();
}

const Item* FindItem(const Shot& shot, const char* ending) {
  const Item* found = nullptr;
  for (const Item& item : shot.items)
    if (EndsWith(item.path, ending)) found = &item;
  return found;
}

bool Overlap(const Item& a, const Item& b) {
  return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

bool Check(const std::string& folder, const Screen& screen) {
  Shot shot;
  std::string why;
  bool ok = Load(folder, screen.name, shot, why);
  if (!ok) std::printf("%s: FAIL: %s\n", screen.name, why.c_str());
  for (const char* widget : screen.widgets) {
    if (!ok) break;
    const Item* found = nullptr;
    for (const Item& item : shot.items)
      if (EndsWith(item.path, widget)) found = &item;
    if (!found) {
      std::printf("%s: FAIL: %s was not drawn\n", screen.name, widget);
      ok = false;
      continue;
    }
    const Item& it = *found;
    const bool inside = it.w > 0 && it.h > 0 && it.x >= 0 && it.y >= 0 &&
                        it.x + it.w <= shot.width && it.y + it.h <= shot.height;
    if (!inside) {
      std::printf("%s: FAIL: %s lies outside the window (%d %d %d %d in %dx%d)\n", screen.name,
                  widget, it.x, it.y, it.w, it.h, shot.width, shot.height);
      ok = false;
    } else if (Colours(shot, it) < 2) {
      std::printf("%s: FAIL: %s is a flat colour in the picture\n", screen.name, widget);
      ok = false;
    }
  }
  for (const auto& [first, second] : screen.apart) {
    if (!ok) break;
    const Item* a = FindItem(shot, first);
    const Item* b = FindItem(shot, second);
    if (a && b && Overlap(*a, *b)) {
      std::printf("%s: FAIL: %s lies over %s\n", screen.name, second, first);
      ok = false;
    }
  }
  if (ok && screen.openPopup) {
    bool open = false;
    for (const std::string& path : shot.open) open = open || EndsWith(path, screen.openPopup);
    if (!open) {
      std::printf("%s: FAIL: %s is not open\n", screen.name, screen.openPopup);
      ok = false;
    }
    // Whatever the popup draws lies inside the window.
    for (const Item& it : shot.items) {
      if (it.path.find(screen.openPopup) == std::string::npos) continue;
      if (it.x < 0 || it.y < 0 || it.x + it.w > shot.width || it.y + it.h > shot.height) {
        std::printf("%s: FAIL: %s lies outside the window\n", screen.name, it.path.c_str());
        ok = false;
      }
    }
  }
  if (ok) std::printf("%s: ok (%zu widgets drawn)\n", screen.name, shot.items.size());
  stbi_image_free(shot.pixels);
  return ok;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s DIR\n", argv[0]);
    return 2;
  }
  const Screen screens[] = {
      {"island",
       {"TopPanel/Gold/Icon", "TopPanel/Barrel/Count", "BottomPanel/Bank/Icon",
        "BottomPanel/Ship/Caption", "BottomPanel/Map/Icon", "BottomPanel/Crew/Icon",
        "BottomPanel/Settings/Icon", "MainMapButton/UsualLook"},
       nullptr,
       {{"BottomPanel/Bank/Icon", "BottomPanel/Bank/Caption"},
        {"BottomPanel/Ship/Icon", "BottomPanel/Ship/Caption"},
        {"BottomPanel/Map/Icon", "BottomPanel/Map/Caption"},
        {"BottomPanel/Crew/Icon", "BottomPanel/Crew/Caption"},
        {"BottomPanel/Locked/Icon", "BottomPanel/Locked/Caption"},
        {"BottomPanel/Settings/Icon", "BottomPanel/Settings/Caption"}}},
      {"map",
       {"SeaMap/MainContent/HeaderBar/Header", "SeaMap/MainContent/CloseButton",
        "LeftContent/icon_Left", "PointerIsland_Left"},
       nullptr},
      {"settings",
       {"SettingPopup/Panel/Header", "SettingPopup/Panel/Music/Toggle/Knob",
        "SettingPopup/Panel/Haptic/Toggle/Knob", "SettingPopup/Panel/Sounds/Toggle/State",
        "SettingPopup/Panel/Close"},
       "SettingPopup"},
      {"shipyard", {}, "BoardUpgradeShipPopup"},
  };
  bool ok = true;
  for (const Screen& screen : screens) ok = Check(argv[1], screen) && ok;
  return ok ? 0 : 1;
}
