/*
 * Drives the interface through a list of scripted presses and describes in text what was drawn.
 * DefaultSteps supplies the presses, Press carries out those of one step, and WriteDrawList saves
 * the drawn items followed by the open popups. Nothing is kept between calls; the steps rely on
 * the state the game is left in by the one before.
 */
#include "app/desktop/ScreenTour.h"

#include <fstream>
#include <sstream>

#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiSystem.h"
#include "game/ui/SettingPopup.h"
#include "game/ui/UIManager.h"

namespace desktop {

namespace {

// The order matters: kBottomPanel is built from kHud, and these constants are initialised from top
// to bottom.
const std::string kHud = "HUD/Canvas";
const std::string kBottomPanel = kHud + "/Screens/BottomCanvas/BottomPanel";
const std::string kTransition = "SceneTransition/TransitionCanvas";

}  // namespace

// The steps must run in this order. "settings" starts by closing the map that "map" opened, and
// "shipyard" by closing the settings; neither press is optional, so either step fails when its
// predecessor was left out.
std::vector<TourStep> ScreenTour::DefaultSteps() {
  // The loading cover hides itself after five seconds; six seconds show the island as a player
  // first sees it.
  return {
      {"island", {}, 360},
      // A player closes the first mission's window (it opens by itself on the first island)
      // before reaching for the map.
      {"map",
       {"?MissionsLayer/MissionsCanvas/RewardMain/Window/Close", "MainMapButton",
        "?" + kTransition + "/SeaMap/MainContent/ViewingWindow"},
       90},
      {"settings",
       {kTransition + "/SeaMap/MainContent/CloseButton", kBottomPanel + "/Settings"},
       30},
      {"shipyard", {kHud + "/Popups/SettingPopup/Panel/Close", kBottomPanel + "/Ship"}, 30},
  };
}

bool ScreenTour::Press(engine::Runtime& runtime, const TourStep& step, std::string& error) {
  auto& ui = runtime.Service<engine::UiSystem>();
  for (const std::string& click : step.clicks) {
    const bool optional = !click.empty() && click[0] == '?';
    const std::string path = optional ? click.substr(1) : click;
    // The press is tried in both cases; the '?' only excuses its failure. A required press that
    // fails ends the step, while the presses before it stay done.
    if (!ui.ClickPath(path) && !optional) {
      error = "tour step \"" + step.name + "\": no button to press at \"" + path + "\"";
      return false;
    }
  }
  return true;
}

std::string ScreenTour::PathOf(const engine::GameObject& object) {
  std::string path = object.Name();
  // Each parent's name goes in front, so the root ends up first: "Ship", then "BottomPanel/Ship",
  // and so on upwards.
  for (const engine::Transform* t = object.transform().Parent(); t; t = t->Parent())
    path = t->gameObject().Name() + "/" + path;
  return path;
}

std::string ScreenTour::DescribeDrawList(std::span<const engine::DrawItem> items) {
  std::ostringstream out;
  for (const engine::DrawItem& item : items) {
    // Without a graphic there is no object whose path could be printed.
    if (!item.graphic) continue;
    const engine::Rect& r = item.rect;
    // The casts cut towards zero, so 12.9 prints as 12 and -0.5 as 0.
    out << (item.AsText() ? "text " : "image ") << static_cast<int>(r.x) << ' '
        << static_cast<int>(r.y) << ' ' << static_cast<int>(r.width) << ' '
        << static_cast<int>(r.height) << ' ' << PathOf(item.graphic->gameObject()) << '\n';
  }
  return out.str();
}

std::string ScreenTour::DescribeOpenPopups() {
  const game::UIManager* manager = game::UIManager::Find();
  if (!manager) return {};
  std::string out;
  const auto add = [&out](const engine::GameObject* popup) {
    if (popup && popup->ActiveInHierarchy()) out += "open " + PathOf(*popup) + "\n";
  };
  for (const auto* ref : {&manager->exchangeWindow, &manager->brothelWindow, &manager->academyPopup,
                          &manager->boardUpgraadeShipPopup, &manager->bankChooseChestPopup,
                          &manager->bankOpenChestPopup, &manager->bankOpenChestCompletePopup,
                          &manager->crewPopup, &manager->crewMemberUpgradePopup})
    add(ref->Get());
  // This reference holds the popup's component rather than its object, so it cannot join the list
  // above.
  if (const game::SettingPopup* settings = manager->settingPopup.Get())
    add(&settings->gameObject());
  return out;
}

bool ScreenTour::WriteDrawList(const std::filesystem::path& file,
                               std::span<const engine::DrawItem> items, std::string& error) {
  std::ofstream out(file);
  out << DescribeDrawList(items) << DescribeOpenPopups();
  // A file that could not be opened leaves the stream failed, so opening needs no test of its own.
  if (!out) {
    error = "cannot write " + file.string();
    return false;
  }
  return true;
}

}  // namespace desktop
