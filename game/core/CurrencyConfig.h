#pragma once
// The currency table (assets/tables/currency_config.json): each currency's icon.

#include <string_view>
#include <vector>

#include "engine/content/FieldVisitor.h"
#include "game/core/CurrencyData.h"

namespace game {

class CurrencyConfig {
 public:
  std::vector<CurrencyData> currencyData;

  /// The first row for `currency`, or nullptr.
  const CurrencyData* GetCurrencyData(Currency currency) const;
  /// That row's sprite name, or empty when the table has no row for `currency`.
  std::string_view GetIcon(Currency currency) const;

  void Fields(engine::FieldVisitor& v) { v.Field("currencyData", currencyData); }
};

}  // namespace game
