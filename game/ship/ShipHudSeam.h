#pragma once
// SEAM: the heads-up display hooks the ship raises before the presentation shell exists. The
// cargo hold announces its size as the barrel counter's maximum and finishes the counters'
// animations (TopPanel.OnCurrencyMaxCountChanged and TopPanel.FinalizeAll), and the gunnery and
// the side boxes reset the drag-to-move hint's idle timer (Tutorial.nonAction = 0). When TopPanel
// and Tutorial arrive, each function below becomes a one-line call into them.

#include "engine/core/Event.h"
#include "game/core/Currency.h"

namespace game {

class ShipHudSeam {
 public:
  ShipHudSeam() = delete;

  /// Raised by CurrencyMaxCountChanged until TopPanel's own event takes over.
  static inline engine::Event<Currency, int> OnCurrencyMaxCountChanged;
  /// Raised by FinalizeAll until TopPanel.FinalizeAll takes over.
  static inline engine::Event<> OnFinalizeAll;
  /// Counts the idle-timer resets until Tutorial.nonAction takes over.
  static inline int tutorialIdleResets = 0;

  /// TopPanel.OnCurrencyMaxCountChanged(currency, value).
  static void CurrencyMaxCountChanged(Currency currency, int value) {
    OnCurrencyMaxCountChanged.Raise(currency, value);
  }
  /// TopPanel.FinalizeAll().
  static void FinalizeAll() { OnFinalizeAll.Raise(); }
  /// Tutorial.nonAction = 0.
  static void ResetTutorialIdle() { ++tutorialIdleResets; }
};

}  // namespace game
