#pragma once
// What the developer menu shows and does, apart from drawing it: the six balances and grants
// here, the other cheats in game::DevCheats.
// Balances go through the scene's Wallet when there is one (so counters and missions hear of
// the grant); without one they are read from and written to the preferences store directly,
// under the same keys the wallet uses.

#include <array>
#include <string_view>

#include "engine/scene/Runtime.h"
#include "game/core/Currency.h"
#include "game/dev/DevCheats.h"

namespace desktop {

class DevMenuModel {
 public:
  /// The currencies the menu lists, in wallet order.
  static constexpr std::array<game::Currency, 6> kCurrencies = {
      game::Currency::Gold, game::Currency::Barrel,  game::Currency::BlackMark,
      game::Currency::Key,  game::Currency::Crystal, game::Currency::Rum};
  /// Reason the wallet reports for grants from this menu.
  static constexpr std::string_view kGrantReason = "dev_menu";

  explicit DevMenuModel(engine::Runtime& runtime) : runtime_(runtime), cheats_(runtime) {}

  engine::Runtime& Runtime() { return runtime_; }
  /// Ship, buildings, missions, timers, islands and adverts.
  game::DevCheats& Cheats() { return cheats_; }

  /// The currency's display name ("BlackMark" ...), which is also its store key.
  static std::string_view Name(game::Currency currency);
  /// The balance now.
  int Balance(game::Currency currency) const;
  /// Adds `amount` (> 0; others are ignored), limited so the balance cannot overflow and, for
  /// barrels, so the ship's hold (when the scene has one) is not filled past its size; returns
  /// what was really added.
  int Grant(game::Currency currency, int amount);
  /// True when a Wallet is in the scene and grants go through it.
  bool UsesWallet() const;
  /// Starts the voyage to the next island as the next-island button does (the map opens; in
  /// manual mode the next island's page shows its move button); false without a scene flow.
  bool SailOn();

 private:
  engine::Runtime& runtime_;
  game::DevCheats cheats_;
};

}  // namespace desktop
