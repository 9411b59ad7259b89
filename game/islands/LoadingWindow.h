#pragma once
// Islands: the cover shown while the first island comes up. Whatever else happens, it hides
// itself 5 seconds of real time after it starts, so a kit that never starts cannot keep the
// player behind it.

#include "engine/routines/Routine.h"
#include "engine/scene/Component.h"

namespace game {

class LoadingWindow : public engine::Component {
 public:
  /// Real seconds after its start at which the cover hides itself.
  static constexpr float kHideAfterSeconds = 5.0f;

  /// Shows or hides the cover.
  void SetShown(bool shown);
  /// True while the cover is shown.
  bool IsShown() const;

  void Start() override;

 private:
  engine::Routine HideLater();
};

}  // namespace game
