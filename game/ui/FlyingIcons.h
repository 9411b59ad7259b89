#pragma once
// Collected currency flying to its counter: icons leave a screen point and land on the currency's
// icon in the top panel along quadratic Bezier curves, ticking the counter as they land.
//
// Usage rules:
//  - Credit first: the caller puts the whole amount in the wallet at once with updateUi = false,
//    then calls Fly. The counter runs behind the wallet until the icons have landed.
//  - One icon per unit, at most `maxIcons` (10 by default) icons: a larger amount is shared out
//    evenly (the first icons carry one unit more when it does not divide), and each landing
//    raises TopPanel.OnCurrencyOneItemAdded once per unit it carries. So the counter always ticks
//    up by the true amount and ends on the true balance at the flight's finalise.
//  - After the last landing the flight raises TopPanel.OnCurrencyFinalizeCount(currency), then
//    calls onComplete. An amount of 0 flies nothing but still finalises and completes.
//  - Every caller gives its own durations, control-point offsets and progress curve; all random
//    draws use the runtime's generator.
//  - The flight lives in the tween system: a scene load ends it silently. Kill(true) on the
//    returned handle lands everything at once.
//  - Flights are made on the game thread; their state is pooled, so a flight allocates nothing
//    of its own once the pool has served flights of its size.

#include <functional>
#include <vector>

#include "engine/anim/AnimationCurve.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/tween/Tween.h"
#include "game/core/Currency.h"

namespace engine {
class Template;
class Transform;
}  // namespace engine

namespace game {

class FlyingIcons {
 public:
  FlyingIcons() = delete;

  /// Icons at most in one flight unless the caller says otherwise.
  static constexpr int kDefaultMaxIcons = 10;

  /// What a landing icon raises.
  enum class Landing {
    OneItemAdded,   ///< TopPanel.OnCurrencyOneItemAdded once per unit carried
    FinalizeCount,  ///< TopPanel.OnCurrencyFinalizeCount (counters already refreshed by the wallet)
    None,           ///< nothing (the caller moves the counter itself)
  };

  /// One flight.
  struct Settings {
    /// The currency: its counter is the target and its sprite the default look.
    Currency currency = Currency::None;
    /// Units credited (0 or less flies nothing).
    int count = 0;
    /// Most icons created; 0 or less means one icon per unit however many.
    int maxIcons = kDefaultMaxIcons;
    /// Where the icons leave from, screen pixels (bottom-left origin).
    engine::Vector2 start;
    /// When set, read at every step instead of `start` (a source that moves on screen).
    std::function<engine::Vector2()> followStart;
    /// Look of one icon; none makes a plain image of the currency's sprite.
    const engine::Template* iconTemplate = nullptr;
    /// Where icons are created; none uses GameData's main canvas (else the top panel's canvas).
    engine::Transform* parent = nullptr;
    /// Each icon's flight time, drawn uniformly from [x, y] seconds.
    engine::Vector2 durationRange{0.7f, 1.3f};
    /// Each icon's wait before it shows and leaves, drawn uniformly from [x, y] seconds.
    engine::Vector2 delayRange{0.0f, 0.0f};
    /// Control point = start + an offset drawn per axis from [pivotOffsetMin, pivotOffsetMax].
    engine::Vector2 pivotOffsetMin{300.0f, 300.0f};
    engine::Vector2 pivotOffsetMax{400.0f, 400.0f};
    /// Draw the offset anew at every step, as whole numbers from [min, max) (a jittering
    /// flight); otherwise once per icon.
    bool redrawPivot = false;
    /// Maps the flight's progress 0..1 to the curve parameter; empty: linear.
    engine::AnimationCurve progressCurve;
    /// When progressCurve is empty: a curve to copy instead, read during Fly only (a
    /// component's own field, so a flight does not copy it into a fresh curve of its own).
    const engine::AnimationCurve* progressCurveFrom = nullptr;
    /// Each icon's scale is its own scale times a factor drawn from [x, y] ...
    engine::Vector2 scaleRange{1.0f, 1.0f};
    /// ... times this curve over the progress on x and y (empty: 1).
    engine::AnimationCurve scaleCurve;
    /// When scaleCurve is empty: a curve to copy instead, read during Fly only.
    const engine::AnimationCurve* scaleCurveFrom = nullptr;
    /// What each landing raises.
    Landing landing = Landing::OneItemAdded;
    /// Called once after the finalise of the last landing (kept in place up to the tween
    /// callback's inline size, so a flight's completion allocates nothing).
    engine::TweenCallback onComplete;
  };

  /// Starts a flight (see the rules above); returns the flight's sequence.
  static engine::Tween Fly(Settings settings);

  /// How many units each icon carries: min(count, maxIcons) icons sharing `count` evenly, the
  /// first ones one more; empty for a count of 0 or less.
  static std::vector<int> UnitsPerIcon(int count, int maxIcons);

  /// A world point as seen by the main camera, in screen pixels (the screen's centre without a
  /// camera): the start of flights from things at sea.
  static engine::Vector2 WorldToScreen(engine::Vector3 world);
};

}  // namespace game
