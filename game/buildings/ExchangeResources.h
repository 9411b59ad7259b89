#pragma once
// The marketplace's exchange of barrels for gold.

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace game {

class ExchangeResources : public engine::Component {
 public:
  /// Raised with the number of barrels of each deal.
  static inline engine::Event<int> OnBarrelsExchange;
};

}  // namespace game
