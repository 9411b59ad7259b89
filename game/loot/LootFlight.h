#pragma once
// Loot: the icon flight of a pick-up (coins or barrels) from a point at sea to its counter, built
// from the pick-up's own flight fields. The start follows the point on screen while the camera
// moves; each icon's time, control point and size are drawn from the given ranges.

#include "engine/anim/AnimationCurve.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "game/core/Currency.h"
#include "game/ui/FlyingIcons.h"

namespace engine {
class Template;
}

namespace game {

struct LootFlight {
  const engine::Template* icon = nullptr;
  // The pick-up's own curves, borrowed: the flight copies them into its pooled state, so a
  // pick-up builds no curve of its own.
  const engine::AnimationCurve* moveCurve = nullptr;
  engine::Vector2 pivotMin;
  engine::Vector2 pivotMax;
  engine::Vector2 scaleMinMax{1.0f, 1.0f};
  const engine::AnimationCurve* scaleCurve = nullptr;
  engine::Vector2 timeMinMax{0.6f, 1.0f};

  /// The flight of `count` units of `currency` leaving `worldStart`; the curves must live until
  /// FlyingIcons::Fly has been called with it.
  FlyingIcons::Settings Settings(Currency currency, int count, engine::Vector3 worldStart) const {
    FlyingIcons::Settings s;
    s.currency = currency;
    s.count = count;
    s.start = FlyingIcons::WorldToScreen(worldStart);
    s.followStart = [worldStart] { return FlyingIcons::WorldToScreen(worldStart); };
    s.iconTemplate = icon;
    s.durationRange = timeMinMax;
    s.pivotOffsetMin = pivotMin;
    s.pivotOffsetMax = pivotMax;
    s.progressCurveFrom = moveCurve;
    s.scaleRange = scaleMinMax;
    s.scaleCurveFrom = scaleCurve;
    return s;
  }
};

}  // namespace game
