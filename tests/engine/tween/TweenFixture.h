#pragma once
// Shared fixture of the tween tests: a runtime stepped in frames of a quarter second (exact in
// binary, so tween times land exactly on their boundaries) and a float to tween.

#include <gtest/gtest.h>

#include "engine/scene/Runtime.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweens.h"

namespace engine::test {

class TweenFixture : public ::testing::Test {
 protected:
  static constexpr float kDt = 0.25f;

  /// A linear tween of `value` to `end`; counts the setter calls in `sets`.
  Tween LinearTo(float end, float duration) {
    return Tweens::To([this] { return value; },
                      [this](float v) {
                        value = v;
                        ++sets;
                      },
                      end, duration)
        .SetEase(Ease::Linear);
  }
  void Step(int frames = 1) { rt.RunFrames(frames, kDt); }

  Runtime rt;
  TweenManager& tweens = rt.Service<TweenManager>();
  float value = 0.0f;
  int sets = 0;
};

}  // namespace engine::test
