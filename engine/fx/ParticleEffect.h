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
  /// Renames the effect.
  void SetEffectName(std::string_view name) { effectName_ = name; }
  /// Tint of the sprites.
  Color GetColor() const { return color_; }
  /// Changes the tint.
  void SetColor(Color color) { color_ = color; }
  /// Size of the sprites in world units.
  float Size() const { return size_; }
  /// Changes the sprite size; negative values become 0.
  void SetSize(float size) { size_ = size > 0.0f ? size : 0.0f; }
  /// Seconds a non-looping play lasts; <= 0 plays until stopped.
  float Duration() const { return duration_; }
  /// Changes the play length (a running play uses the new one).
  void SetDuration(float seconds) { duration_ = seconds; }
  /// True when a play repeats until stopped.
  bool Loop() const { return loop_; }
  /// Chooses repeating.
  void SetLoop(bool loop) { loop_ = loop; }
  /// True when becoming active and enabled starts a play.
  bool PlayOnAwake() const { return playOnAwake_; }
  /// Chooses whether enabling starts a play.
  void SetPlayOnAwake(bool play) { playOnAwake_ = play; }

  /// Starts (or restarts) the effect.
  void Play();
  /// Stops the effect.
  void Stop();
  /// True from Play until Stop, the end of the duration, or disabling.
  bool IsPlaying() const { return playing_; }
  /// Game seconds since the last Play.
  float Elapsed() const { return elapsed_; }
  /// Plays since creation.
  int PlayCount() const { return playCount_; }

  void Fields(FieldVisitor& v) override;
  /// A reused effect has not played yet.
  void ResetForReuse() {
    elapsed_ = 0.0f;
    playCount_ = 0;
    playing_ = false;
  }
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
