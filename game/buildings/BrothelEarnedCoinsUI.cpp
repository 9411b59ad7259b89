/*
 * Animates the gold counter that floats over the brothel. IncrementCount runs a number tween and,
 * beside it, a short pulse of the coin icon; the max mark is settled only when the number tween
 * completes. CoinsFlyToUi clears that mark and hands the coin flight, with the tuning fields of
 * this component, to FlyingIcons.
 */
#include "game/buildings/BrothelEarnedCoinsUI.h"

#include <cmath>
#include <string>

#include "engine/scene/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/ui/FlyingIcons.h"
#include "game/ui/UILinkToWorldPosition.h"

namespace game {

void BrothelEarnedCoinsUI::Fields(engine::FieldVisitor& v) {
  v.Field("coinImage", coinImage);
  v.Field("countText", countText);
  v.Field("maxText", maxText);
  v.Field("incrementTime", incrementTime);
  v.Field("coinTemplate", coinTemplate);
  v.Field("coinMoveCurve", coinMoveCurve);
  v.Field("coinBezierPivotMin", coinBezierPivotMin);
  v.Field("coinBezierPivotMax", coinBezierPivotMax);
  v.Field("coinScaleMinMax", coinScaleMinMax);
  v.Field("coinScaleCurve", coinScaleCurve);
  v.Field("coinTimeMinMax", coinTimeMinMax);
}

void BrothelEarnedCoinsUI::Awake() {
  if (engine::Text* t = countText.Get()) t->gameObject().SetActive(true);
  if (engine::Text* t = maxText.Get()) t->gameObject().SetActive(false);
}

void BrothelEarnedCoinsUI::SetWorldPoint(engine::GameObject* point) {
  if (auto* link = GetComponent<UILinkToWorldPosition>()) link->SetWorldPoint(point);
}

void BrothelEarnedCoinsUI::IncrementCount(int prevCount, int currentCount, int maxCount) {
  // The tween callbacks capture these references instead of this and resolve them at each use, so
  // a label destroyed in mid-count is simply skipped.
  engine::Ref<engine::Text> label = countText;
  engine::Ref<engine::Text> max = maxText;
  // Decided from the target count at the start, by exact equality, not from the number on screen.
  const bool full = currentCount == maxCount;
  engine::Tween count =
      engine::Tweens::Value(0.0f, 1.0f, incrementTime, [label, prevCount, currentCount](float v) {
        // Linear between the two counts: from 10 to 30, v at 0.25 shows 15. It works downwards
        // too.
        const float shown =
            static_cast<float>(prevCount) + static_cast<float>(currentCount - prevCount) * v;
        if (engine::Text* t = label.Get())
          t->SetText(std::to_string(static_cast<int>(std::nearbyint(shown))));
      });
  // Waiting for the end keeps the mark from appearing while the number still climbs. It also hides
  // an old mark when the new count is not the maximum.
  count.OnComplete([max, full] {
    if (engine::Text* t = max.Get()) t->gameObject().SetActive(full);
  });
  if (engine::Text* t = label.Get()) t->gameObject().SetActive(true);
  engine::GameObject* icon = coinImage.Get();
  if (!icon) return;
  engine::Transform& it = icon->transform();
  // The pulse takes 0.7 seconds and ends at a scale of 1, so it leaves no lasting change in size.
  engine::Tweens::Sequence()
      .Append(engine::Tweens::ScaleUniform(it, 1.3f, 0.4f))
      .Append(engine::Tweens::ScaleUniform(it, 0.9f, 0.2f))
      .Append(engine::Tweens::ScaleUniform(it, 1.0f, 0.1f));
}

void BrothelEarnedCoinsUI::CoinsFlyToUi(int count) {
  if (engine::Text* t = maxText.Get()) t->gameObject().SetActive(false);
  FlyingIcons::Settings flight;
  flight.currency = Currency::Gold;
  flight.count = count;
  auto* rect = GetComponent<engine::RectTransform>();
  // Coins start at this counter's place on the screen, or at the zero point when it has no
  // RectTransform.
  flight.start = rect ? rect->ScreenPosition() : engine::Vector2{};
  flight.iconTemplate = coinTemplate.Get();
  flight.durationRange = coinTimeMinMax;
  flight.pivotOffsetMin = coinBezierPivotMin;
  flight.pivotOffsetMax = coinBezierPivotMax;
  flight.progressCurve = coinMoveCurve;
  flight.scaleRange = coinScaleMinMax;
  flight.scaleCurve = coinScaleCurve;
  FlyingIcons::Fly(std::move(flight));
}

}  // namespace game
