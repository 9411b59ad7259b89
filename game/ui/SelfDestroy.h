#pragma once
// Removes its object a while after it starts (floating texts, one-off labels).

#include "engine/scene/Component.h"

namespace game {

class SelfDestroy : public engine::Component {
 public:
  /// Game seconds from Start to the removal.
  float Timer = 2.0f;

  void Fields(engine::FieldVisitor& v) override;
  /// Reusable as it is: its state is its fields.
  void ResetForReuse() {}
  void Start() override;
};

}  // namespace game
