#pragma once
// The price cloud floating over a building: its name and, until it is built, the barrel price.
// Tapping it taps the building.

#include "engine/content/FieldVisitor.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace game {

class CloudPrice : public engine::Component {
 public:
  /// The price.
  engine::Ref<engine::Text> text;
  /// The building's name.
  engine::Ref<engine::Text> textnameBulding;
  /// The price group with its barrel icon.
  engine::Ref<engine::GameObject> barrel;

  void Fields(engine::FieldVisitor& v) override;
  /// Reusable as it is: its state is its fields.
  void ResetForReuse() {}
};

}  // namespace game
