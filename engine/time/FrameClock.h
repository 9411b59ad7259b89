#pragma once
// The frame clock: game time (scaled, frozen at time scale 0), real time, their per-frame deltas,
// and the fixed physics step. Advanced by the runtime once a frame.

#include <cstdint>

namespace engine {

class FrameClock {
 public:
  /// Game seconds since start; stands still while the time scale is 0.
  double Time() const { return time_; }
  /// Real seconds since start, whatever the time scale.
  double UnscaledTime() const { return unscaledTime_; }
  /// Game seconds of this frame (real delta times the time scale).
  float DeltaTime() const { return deltaTime_; }
  /// Real seconds of this frame.
  float UnscaledDeltaTime() const { return unscaledDeltaTime_; }
  float TimeScale() const { return timeScale_; }
  /// Negative values are treated as 0.
  void SetTimeScale(float scale) { timeScale_ = scale < 0.0f ? 0.0f : scale; }
  /// Game seconds per physics step (0.02 by default).
  float FixedDeltaTime() const { return fixedDeltaTime_; }
  void SetFixedDeltaTime(float step) { fixedDeltaTime_ = step > 0.0f ? step : fixedDeltaTime_; }
  /// Game time of the physics step being run (or the last one).
  double FixedTime() const { return fixedTime_; }
  /// Number of frames begun so far (the first frame is 1).
  int64_t FrameCount() const { return frameCount_; }

  /// Runtime only: begins a frame that lasted `realDelta` real seconds.
  void BeginFrame(float realDelta) {
    if (realDelta < 0.0f) realDelta = 0.0f;
    unscaledDeltaTime_ = realDelta;
    deltaTime_ = realDelta * timeScale_;
    unscaledTime_ += realDelta;
    time_ += deltaTime_;
    ++frameCount_;
  }
  /// Runtime only: marks the start of one physics step.
  void BeginFixedStep() { fixedTime_ += fixedDeltaTime_; }

 private:
  double time_ = 0.0;
  double unscaledTime_ = 0.0;
  double fixedTime_ = 0.0;
  float deltaTime_ = 0.0f;
  float unscaledDeltaTime_ = 0.0f;
  float timeScale_ = 1.0f;
  float fixedDeltaTime_ = 0.02f;
  int64_t frameCount_ = 0;
};

}  // namespace engine
