#pragma once
// The brothel's window: income and capacity levels, collecting the earned gold.

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace game {

class BrothelWindow : public engine::Component {
 public:
  /// Raised after an income level was bought.
  static inline engine::Event<> OnIncomeUp;
  /// Raised after a capacity level was bought.
  static inline engine::Event<> OnCapacityUp;
};

}  // namespace game
