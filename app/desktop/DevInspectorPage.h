#pragma once
// The developer menu's inspector page: the scene's objects as a tree (or, with a filter, the
// objects whose names hold it), and for the chosen one its active flag and every component with
// its serialised fields. Numbers step with - and + by the chosen step; flags are check boxes.

#include <set>

namespace engine {
class Runtime;
}

namespace desktop {

class DevInspectorPage {
 public:
  /// Draws the page inside the current window (Dear ImGui).
  void Draw(engine::Runtime& runtime);

 private:
  void DrawObjects(engine::Runtime& runtime, float height);
  void DrawSelected(engine::Runtime& runtime);

  char filter_[64] = {};
  int selected_ = 0;        // runtime id of the chosen object; 0 for none
  std::set<int> expanded_;  // objects whose children are shown
  int stepIndex_ = 2;       // into the step choices
};

}  // namespace desktop
