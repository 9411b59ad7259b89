#pragma once
// The island's sound director: keeps the audio's sound switch in step with the player's setting,
// clicks on every button press, plays the sounds of moments that have no object of their own
// (the ship sinking, a building going up, black marks arriving, a mission done) and crossfades the
// calm sea music into the battle music while the ship is fighting.

#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace game {

class GameSounds : public engine::Component {
 public:
  /// The two looping music sources; the battle one starts silent.
  engine::Ref<engine::AudioSource> calmMusic;
  engine::Ref<engine::AudioSource> battleMusic;
  /// Music volume at full, and the seconds a crossfade takes.
  float musicVolume = 0.6f;
  float fadeSeconds = 1.5f;
  /// Seconds the battle music lingers after the last enemy left the firing range.
  float battleLinger = 4.0f;
  std::string clickClip = "ui_click";
  std::string sinkingClip = "ship_sinking";
  std::string buildClip = "building_upgrade";
  std::string blackMarkClip = "black_mark_collect";
  std::string missionClip = "mission_complete";

  /// How far the music has crossed over to the battle track, 0..1.
  float BattleMix() const { return mix_; }

  void Fields(engine::FieldVisitor& v) override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  void Play(const std::string& clip, float volume = 1.0f);
  bool ShipFighting() const;

  engine::Subscription pressed_;
  engine::Subscription sunk_;
  engine::Subscription built_;
  engine::Subscription earned_;
  engine::Subscription missionDone_;
  float mix_ = 0.0f;
  float sinceFight_ = 1e9f;
  bool applied_ = false;
};

}  // namespace game
