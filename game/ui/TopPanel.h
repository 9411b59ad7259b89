#pragma once
// Presentation shell: the heads-up display around the sea view. The top panel holds one counter
// (CurrencyUI) per currency as its children and owns the five events through which the rest of
// the game moves them; game logic changes the wallet and raises these, never a counter's text.
//
// Raisers: flying icons (FlyingIcons) raise one item added or removed per landing and a finalise
// at the end; the cargo hold raises the barrel maximum and finalises every counter; the academy
// shows or hides the black-mark counter; interactive rewards finalise.

#include <vector>

#include "engine/core/Event.h"
#include "game/core/Currency.h"
#include "game/core/SingletonComponent.h"

namespace engine {
class Transform;
}

namespace game {

class CurrencyUI;

class TopPanel : public SingletonComponent<TopPanel> {
 public:
  /// Shows (true) or hides the counters of a currency.
  static inline engine::Event<Currency, bool> OnCurrencySetActive;
  /// The counters of a currency show their displayed value and bounce.
  static inline engine::Event<Currency> OnCurrencyFinalizeCount;
  /// The counters of a currency show a new maximum (the barrel counter's hold capacity).
  static inline engine::Event<Currency, int> OnCurrencyMaxCountChanged;
  /// The counters of a currency add one to their displayed value, bounce and play their sound.
  static inline engine::Event<Currency> OnCurrencyOneItemAdded;
  /// The counters of a currency take one from their displayed value and shrink-bounce.
  static inline engine::Event<Currency> OnCurrencyOneItemRemoved;

  /// The first counter below the panel (hidden ones included) of that currency, or nullptr.
  CurrencyUI* GetCurrencyUI(Currency currency) const;
  /// That counter's icon, where flying icons land; nullptr without one.
  engine::Transform* GetIconTransform(Currency currency) const;
  /// Finalises every counter below the panel (ends their catch-up at the displayed value).
  void FinalizeAll();

  /// Listens to OnCurrencySetActive while enabled.
  void OnEnable() override;
  void OnDisable() override;

 private:
  void SetCurrencyActive(Currency currency, bool active);

  engine::EventToken setActiveToken_;
  mutable std::vector<CurrencyUI*> countersSpare_;  // CountersBelow's list between uses
};

}  // namespace game
