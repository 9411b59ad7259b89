/*
 * Hides its own object after a fixed real-time wait begun at Start.
 */
#include "game/islands/LoadingWindow.h"

#include "engine/scene/GameObject.h"

namespace game {

void LoadingWindow::SetShown(bool shown) {
  gameObject().SetActive(shown);
}

bool LoadingWindow::IsShown() const {
  // Also false when a parent is inactive, even if this object is on.
  return gameObject().ActiveInHierarchy();
}

void LoadingWindow::Start() {
  StartRoutine(HideLater());
}

engine::Routine LoadingWindow::HideLater() {
  co_await engine::WaitForSecondsRealtime{kHideAfterSeconds};
  SetShown(false);
}

}  // namespace game
