#pragma once
// A fixed label of a currency amount (a price, a reward): the currency's icon and the count. It
// does not follow the wallet; whoever shows it fills it.

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "game/core/Currency.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

class CurrencyCountLabel : public engine::Component {
 public:
  /// The icon, given the currency's sprite.
  engine::Ref<engine::Image> icon;
  /// The count.
  engine::Ref<engine::Text> countText;

  /// Shows the icon of `currency` (from the currency table) and `count`.
  void Fill(Currency currency, int count);

  void Fields(engine::FieldVisitor& v) override;
};

}  // namespace game
