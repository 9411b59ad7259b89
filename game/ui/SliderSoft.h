#pragma once
// A slider that glides to its value instead of jumping: owners set TmpCurValue (and the maximum)
// and the bar follows a little every frame.

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace engine {
class Slider;
}

namespace game {

class SliderSoft : public engine::Component {
 public:
  /// The slider driven (the one on this object when not set).
  engine::Ref<engine::Slider> slider;
  /// The slider's maximum, applied every frame.
  float TmpMaxValue = 1.0f;
  /// The value the bar moves towards.
  float TmpCurValue = 0.0f;
  /// How fast it follows: each frame closes frame time x LerpDumpSpeed of the gap.
  float LerpDumpSpeed = 5.0f;

  void Fields(engine::FieldVisitor& v) override;
  void Awake() override;
  void Update() override;
};

}  // namespace game
