/*
 * Finds a currency's row by scanning the table from the top, so an earlier duplicate hides a later
 * one.
 */
#include "game/core/CurrencyConfig.h"

namespace game {

const CurrencyData* CurrencyConfig::GetCurrencyData(Currency currency) const {
  for (const CurrencyData& row : currencyData)
    if (row.currency == currency) return &row;
  return nullptr;
}

std::string_view CurrencyConfig::GetIcon(Currency currency) const {
  const CurrencyData* row = GetCurrencyData(currency);
  // The view points into the row's own string, so it must not outlive the table.
  return row ? std::string_view(row->icon) : std::string_view();
}

}  // namespace game
