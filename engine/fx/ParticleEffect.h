#pragma once
// A particle effect as plain state: the desktop app draws playing effects as simple sprites at
// their object; headless runs record the plays.
//
// Rules:
//  - With playOnAwake the effect starts whenever it becomes active and enabled; disabling it
//    stops it.
//  - A non-looping effect stops by itself after `duration` game seconds (<= 0: until Stop).
//  - Play on an inactive or disabled effect does nothing; Play while playing starts it again.

#include <string>
#include <string_view>

#include "engine/math/Color.h"
#include "engine/scene/Component.h"

namespace engine {

class ParticleEffect : public Component {
 public:
  /// The effect's name (what the app draws; what tests look for).
  const std::string& EffectName() const { return effectName_; }
  void SetEffectName(std::string_view name) { effectName_ = name; }
  Color GetColor() const { return color_; }
  void SetColor(Color color) { color_ = color; }
  /// Size of the sprites in world units.
  float Size() const { return size_; }
  void SetSize(float size) { size_ = size > 0.0f ? size : 0.0f; }
  /// Seconds a non-looping play lasts; <= 0 plays until stopped.
  float Duration() const { return duration_; }
  void SetDuration(float seconds) { duration_ = seconds; }
  bool Loop() const { return loop_; }
  void SetLoop(bool loop) { loop_ = loop; }
  bool PlayOnAwake() const { return playOnAwake_; }
  void SetPlayOnAwake(bool play) { playOnAwake_ = play; }

  /// Starts (or restarts) the effect.
  void Play();
  /// Stops the effect.
  void Stop();
  bool IsPlaying() const { return playing_; }
  /// Game seconds since the last Play.
  float Elapsed() const { return elapsed_; }
  /// Plays since creation.
  int PlayCount() const { return playCount_; }

  void Fields(FieldVisitor& v) override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  std::string effectName_;
  Color color_ = Color::White();
  float size_ = 1.0f;
  float duration_ = 1.0f;
  float elapsed_ = 0.0f;
  int playCount_ = 0;
  bool loop_ = false;
  bool playOnAwake_ = false;
  bool playing_ = false;
};

}  // namespace engine
