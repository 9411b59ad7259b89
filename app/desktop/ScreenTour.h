#pragma once
// The screenshot tour: a scripted walk through the screens a new player opens first (the island,
// the sea map, the settings, the shipyard's panel). Each step presses a button by its object path
// the way a tap would, lets the game run, then the window writes `<name>.png` and, beside it,
// `<name>.txt`: every interface item drawn in that frame with its screen rectangle, so a check
// can tell that a screen's key widgets are really on screen and not only that pixels changed,
// followed by the popups that are open.

#include <filesystem>
#include <span>
#include <string>
#include <vector>

#include "engine/ui/DrawItem.h"

namespace engine {
class GameObject;
class Runtime;
}  // namespace engine

namespace desktop {

struct TourStep {
  std::string name;  ///< file name of the shot, without extension
  /// Object names or paths pressed, in order, before running; a leading '?' marks a press that
  /// is skipped when its button is not up (a preview that shows on some islands only).
  std::vector<std::string> clicks;
  int frames = 30;  ///< frames run after the presses, before the shot
};

class ScreenTour {
 public:
  /// island (after the loading cover), map (top panel's map button), settings (after closing the
  /// map), shipyard (the bottom panel's ship tab).
  static std::vector<TourStep> DefaultSteps();

  /// Presses each of the step's buttons through the interface; false (with the missing one in
  /// `error`) when one cannot be found or pressed.
  static bool Press(engine::Runtime& runtime, const TourStep& step, std::string& error);

  /// "image|text x y w h path" for each item (screen pixels, origin bottom-left), one a line.
  static std::string DescribeDrawList(std::span<const engine::DrawItem> items);
  /// The names from the root down to `object`, joined with '/'.
  static std::string PathOf(const engine::GameObject& object);
  /// "open path" for each popup of the scene's interface manager that is shown, one a line.
  static std::string DescribeOpenPopups();
  /// Writes DescribeDrawList and DescribeOpenPopups to `file`; false with a reason.
  static bool WriteDrawList(const std::filesystem::path& file,
                            std::span<const engine::DrawItem> items, std::string& error);
};

}  // namespace desktop
