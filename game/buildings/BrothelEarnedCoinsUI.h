#pragma once
// The counter floating over a built brothel: the gold waiting inside, counting up after every
// tick, a "max" mark when full, and the coins flying to the gold counter when collected.

#include "engine/anim/AnimationCurve.h"
#include "engine/content/FieldVisitor.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/scene/Component.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace game {

class BrothelEarnedCoinsUI : public engine::Component {
 public:
  engine::Ref<engine::GameObject> coinImage;
  engine::Ref<engine::Text> countText;
  engine::Ref<engine::Text> maxText;
  /// Seconds the count takes to reach a new value.
  float incrementTime = 1.0f;
  // --- the coin flight ---
  engine::TemplateRef coinTemplate;
  engine::AnimationCurve coinMoveCurve;
  engine::Vector2 coinBezierPivotMin{-200.0f, 150.0f};
  engine::Vector2 coinBezierPivotMax{200.0f, 350.0f};
  engine::Vector2 coinScaleMinMax{0.9f, 1.1f};
  engine::AnimationCurve coinScaleCurve;
  engine::Vector2 coinTimeMinMax{0.6f, 1.1f};

  /// Follows the world point (the building's coin point).
  void SetWorldPoint(engine::GameObject* point);
  /// Counts from `prevCount` to `currentCount`; the max mark shows when it reaches `maxCount`.
  void IncrementCount(int prevCount, int currentCount, int maxCount);
  /// Flies `count` coins to the gold counter.
  void CoinsFlyToUi(int count);

  void Fields(engine::FieldVisitor& v) override;
  void Awake() override;
};

}  // namespace game
