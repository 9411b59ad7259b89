#include "app/desktop/ScreenTour.h"

#include <fstream>
#include <sstream>

#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiSystem.h"

namespace desktop {

namespace {

const std::string kHud = "HUD/Canvas";
const std::string kBottomPanel = kHud + "/Screens/BottomCanvas/BottomPanel";
const std::string kTransition = "SceneTransition/TransitionCanvas";

}  // namespace

std::vector<TourStep> ScreenTour::DefaultSteps() {
  // The loading cover hides itself after five seconds; six seconds show the island as a player
  // first sees it.
  return {
      {"island", {}, 360},
      {"map", {"MainMapButton"}, 90},
      {"settings",
       {kTransition + "/SeaMap/MainContent/CloseButton", kBottomPanel + "/Settings"},
       30},
      {"shipyard", {kHud + "/Popups/SettingPopup/Panel/Close", kBottomPanel + "/Ship"}, 30},
  };
}

bool ScreenTour::Press(engine::Runtime& runtime, const TourStep& step, std::string& error) {
  auto& ui = runtime.Service<engine::UiSystem>();
  for (const std::string& path : step.clicks) {
    if (!ui.ClickPath(path)) {
      error = "tour step \"" + step.name + "\": no button to press at \"" + path + "\"";
      return false;
    }
  }
  return true;
}

std::string ScreenTour::PathOf(const engine::GameObject& object) {
  std::string path = object.Name();
  for (const engine::Transform* t = object.transform().Parent(); t; t = t->Parent())
    path = t->gameObject().Name() + "/" + path;
  return path;
}

std::string ScreenTour::DescribeDrawList(std::span<const engine::DrawItem> items) {
  std::ostringstream out;
  for (const engine::DrawItem& item : items) {
    if (!item.graphic) continue;
    const engine::Rect& r = item.rect;
    out << (item.AsText() ? "text " : "image ") << static_cast<int>(r.x) << ' '
        << static_cast<int>(r.y) << ' ' << static_cast<int>(r.width) << ' '
        << static_cast<int>(r.height) << ' ' << PathOf(item.graphic->gameObject()) << '\n';
  }
  return out.str();
}

bool ScreenTour::WriteDrawList(const std::filesystem::path& file,
                               std::span<const engine::DrawItem> items, std::string& error) {
  std::ofstream out(file);
  out << DescribeDrawList(items);
  if (!out) {
    error = "cannot write " + file.string();
    return false;
  }
  return true;
}

}  // namespace desktop
