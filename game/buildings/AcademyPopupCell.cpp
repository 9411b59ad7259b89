/*
 * Turns one buff row's optional numbers into its texts, with a placeholder where a number is
 * absent. Each label is resolved on its own, so a row without one of them still fills the others.
 */
#include "game/buildings/AcademyPopupCell.h"

#include <cmath>
#include <cstdio>
#include <string>

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace game {

namespace {

// A float in plain form: whole numbers without a fraction.
std::string Plain(float value) {
  char buffer[32];
  // Whole numbers avoid %g, which keeps six significant digits and would print 1234567 as
  // 1.23457e+06. A value such as 12.5 goes through %g and stays 12.5.
  if (value == std::trunc(value))
    std::snprintf(buffer, sizeof buffer, "%.0f", static_cast<double>(value));
  else
    std::snprintf(buffer, sizeof buffer, "%g", static_cast<double>(value));
  return buffer;
}

}  // namespace

void AcademyPopupCell::Fields(engine::FieldVisitor& v) {
  v.Field("valueText", valueText);
  v.Field("upValueText", upValueText);
  v.Field("priceText", priceText);
  v.Field("buyButton", buyButton);
}

void AcademyPopupCell::Show(std::optional<int> valuePercent, std::optional<float> increasePercent,
                            std::optional<int> price) {
  if (engine::Text* t = valueText.Get())
    t->SetText(valuePercent ? std::to_string(*valuePercent) + "%" : std::string("%"));
  if (engine::Text* t = upValueText.Get()) {
    t->SetText(increasePercent ? "+" + Plain(*increasePercent) + "%" : std::string());
    // Set on each call, so a label hidden at the last level comes back when an increase exists
    // again.
    t->gameObject().SetActive(increasePercent.has_value());
  }
  if (engine::Text* t = priceText.Get()) t->SetText(price ? std::to_string(*price) : "max");
}

}  // namespace game
