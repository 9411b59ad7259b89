/*
 * Writes one ship stat row from plain numbers and sets the buy button's state. It looks nothing up
 * itself: the caller passes the table figures and the gold, and an empty optional stands for a
 * missing next row. Labels that are not assigned are skipped.
 */
#include "game/buildings/BoardShipPopupCell.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace game {

void BoardShipPopupCell::Fields(engine::FieldVisitor& v) {
  v.Field("currentValueText", currentValueText);
  v.Field("upValueText", upValueText);
  v.Field("experienceValueText", experienceValueText);
  v.Field("priceText", priceText);
  v.Field("levelText", levelText);
  v.Field("buyButton", buyButton);
}

void BoardShipPopupCell::Show(int currentValue, std::optional<int> increase,
                              std::optional<int> price, std::optional<int> experience,
                              std::optional<int> level, int gold) {
  const std::string max = "max";
  if (engine::Text* t = currentValueText.Get()) t->SetText(std::to_string(currentValue));
  if (engine::Text* t = upValueText.Get()) {
    t->SetText(increase ? "+" + std::to_string(*increase) : "");
    t->gameObject().SetActive(increase.has_value());
  }
  if (engine::Text* t = experienceValueText.Get())
    t->SetText(experience ? "+" + std::to_string(*experience) + " XP" : "");
  if (engine::Text* t = priceText.Get()) t->SetText(price ? std::to_string(*price) : max);
  if (engine::Text* t = levelText.Get()) {
    // Levels are stored from 0 and shown from 1.
    t->SetText(level ? std::to_string(*level + 1) : max);
    // An absent level marks the last row and overrides the price text written above, even if a
    // price was passed.
    if (!level)
      if (engine::Text* p = priceText.Get()) p->SetText(max);
  } else {
    engine::Log::Debug("need ref to levelText!!!");
  }
  // The price is tested first, so an empty one is never dereferenced and switches the button off.
  // Gold equal to the price is enough: 100 buys at 100.
  buyLook_.Set(buyButton.Get(), price && gold >= *price);
}

}  // namespace game
