#pragma once
// The marketplace's exchange of barrels for gold at the island's rate (floor(rate x barrels)),
// in three deals: one barrel, a batch, and every barrel held. The gold is credited at once; icons
// then fly from the barrel counter to the gold counter, turning into coins on the way, the barrel
// counter stepping down once per `rate` coins and the gold counter up once per coin.

#include <string>
#include <vector>

#include "engine/anim/AnimationCurve.h"
#include "engine/content/FieldVisitor.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/scene/Component.h"

namespace engine {
class GameObject;
}

namespace game {

class ExchangeResources : public engine::Component {
 public:
  /// Raised with the number of barrels of each deal.
  static inline engine::Event<int> OnBarrelsExchange;

  /// Name of the market table (assets/tables/<name>.json).
  std::string marketConfig = "market_config";
  /// Parent of the flying icons.
  engine::Ref<engine::GameObject> resourcesTransform;
  /// One flying icon (an Image), a barrel at first.
  engine::TemplateRef itemTemplate;
  /// Maps flight progress 0..1 to the fraction of the way (empty: linear).
  engine::AnimationCurve itemMoveCurve;
  /// Bounds of one icon's flight time and start delay, seconds.
  engine::Vector2 itemTimeMinMax{0.5f, 0.8f};
  engine::Vector2 itemDelayMinMax{0.0f, 0.4f};
  /// Sprite the icons turn into half way.
  std::string goldSprite = "icon_gold";

  /// The batch size of the middle deal.
  int AverageNumberOfBarrels() const;
  /// Gold per barrel on this island.
  float Rate() const;
  /// floor(rate x barrels).
  static int GoldFor(float rate, int barrels);

  /// One barrel (needs one).
  void OneExchange();
  /// The batch (needs the batch).
  void ManyExchange();
  /// Every barrel held.
  void Exchange();
  /// The icon flight for `amount` coins.
  void FlyItemFx(int amount);
  /// Icons still in the air.
  int IconsInFlight() const { return inFlight_; }

  void OpenExchangeWindows();
  void CloseExchangeWindow();

  void Fields(engine::FieldVisitor& v) override;

 private:
  void Deal(int barrels);
  // A free entry of salesLeft_ for a new sale of `icons` icons.
  size_t StartSale(int icons);

  int inFlight_ = 0;
  // Icons still to land, sale by sale (0: a free entry): a sale finishes when its last lands,
  // counted here rather than in a shared counter so a sale allocates nothing of its own.
  std::vector<int> salesLeft_;
};

}  // namespace game
