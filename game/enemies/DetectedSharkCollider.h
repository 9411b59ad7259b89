#pragma once
// Enemies: the shark's aggression sphere, a trigger sized to the shark's agroRadius. It tells the
// shark when the ship's hull comes in, stays and leaves.
//
// It is built as a child of the shark but detaches itself on creation and follows the shark
// every physics step: the ship treats every volume under an enemy as the enemy's body, so a
// child sphere would stop cannonballs and draw broadsides twenty units short of the shark.

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace engine {
class Collider;
}

namespace game {

class Shark;

class DetectedSharkCollider : public engine::Component {
 public:
  /// The shark (the nearest one above when not set).
  engine::Ref<Shark> shark;

  void Fields(engine::FieldVisitor& v) override;
  /// Reusable as it is: its state is its field (Awake finds the shark and detaches again).
  void ResetForReuse() {}
  void Awake() override;
  void Start() override;
  void FixedUpdate() override;
  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerStay(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;
};

}  // namespace game
