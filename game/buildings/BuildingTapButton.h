#pragma once
// A button that taps a building (on its price cloud): the building bounces and opens as if the
// ship had sailed into its zone.

#include "engine/content/FieldVisitor.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace game {

class BuildingBase;

class BuildingTapButton : public engine::Component {
 public:
  /// The building tapped.
  engine::Ref<BuildingBase> buildingBase;

  void Fields(engine::FieldVisitor& v) override;
  /// A reused button is wired again in Awake.
  void ResetForReuse() { token_ = engine::EventToken{}; }
  /// Wires the Button on the same object.
  void Awake() override;
  void OnDestroy() override;

 private:
  engine::EventToken token_;
};

}  // namespace game
