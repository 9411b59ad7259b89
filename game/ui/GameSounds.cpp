/*
 * Plays one-shot clips in answer to game events and mixes two music sources every frame. The event
 * handlers live from OnEnable to OnDisable and go through Play, which checks the sound setting.
 * Update derives the mix from the time since the ship last had a target, so the music needs no
 * event of its own.
 */
#include "game/ui/GameSounds.h"

#include <algorithm>

#include "engine/audio/AudioSystem.h"
#include "engine/content/FieldVisitor.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "engine/ui/UiSystem.h"
#include "game/buildings/BuildingBase.h"
#include "game/core/Currency.h"
#include "game/core/GameData.h"
#include "game/core/Wallet.h"
#include "game/enemies/Enemies.h"
#include "game/missions/MissionConditionBase.h"
#include "game/ship/CharacterHealth.h"
#include "game/ship/CharacterShooting.h"

namespace game {

void GameSounds::Fields(engine::FieldVisitor& v) {
  v.Field("calmMusic", calmMusic);
  v.Field("battleMusic", battleMusic);
  v.Field("musicVolume", musicVolume);
  v.Field("fadeSeconds", fadeSeconds);
  v.Field("battleLinger", battleLinger);
  v.Field("clickClip", clickClip);
  v.Field("sinkingClip", sinkingClip);
  v.Field("buildClip", buildClip);
  v.Field("blackMarkClip", blackMarkClip);
  v.Field("missionClip", missionClip);
}

void GameSounds::OnEnable() {
  // Each handler captures this, so the subscriptions are kept in members and must not outlast the
  // enabled component.
  pressed_ =
      engine::Subscription(runtime().Service<engine::UiSystem>().Pressed(),
                           [this](engine::Selectable&, engine::Vector2) { Play(clickClip, 0.8f); });
  sunk_ = engine::Subscription(CharacterHealth::CharacterDie, [this] { Play(sinkingClip); });
  built_ = engine::Subscription(BuildingBase::OnBuildingUpgrade,
                                [this](BuildingType) { Play(buildClip); });
  earned_ = engine::Subscription(Wallet::OnCurrencyIncreased, [this](Currency currency, int) {
    if (currency == Currency::BlackMark) Play(blackMarkClip);
  });
  missionDone_ = engine::Subscription(MissionConditionBase::OnComplete,
                                      [this](MissionConditionBase&) { Play(missionClip); });
}

void GameSounds::OnDisable() {
  pressed_ = {};
  sunk_ = {};
  built_ = {};
  earned_ = {};
  missionDone_ = {};
}

void GameSounds::Update() {
  // The settings popup stores the switch; the audio follows it, looping sounds included.
  engine::AudioSystem& audio = runtime().Service<engine::AudioSystem>();
  const bool muted = !GameData::isSoundsOn();
  // The service is touched only when the setting differs from its state.
  if (audio.IsSoundsMuted() != muted) audio.SetSoundsMuted(muted);

  // Unscaled time keeps the fade running at its normal pace when game time is slowed or stopped.
  const float dt = runtime().Clock().UnscaledDeltaTime();
  // The counter starts at a huge value, so a scene opens with calm music rather than a lingering
  // battle.
  sinceFight_ = ShipFighting() ? 0.0f : sinceFight_ + dt;
  const float target = sinceFight_ <= battleLinger ? 1.0f : 0.0f;
  // With a fade of 1.5 seconds, a 0.03 second frame moves the mix by 0.02; a fade of zero or less
  // jumps at once.
  const float step = fadeSeconds > 0.0f ? dt / fadeSeconds : 1.0f;
  // Clamping to the target prevents overshoot and lets the mix land on it exactly, which the
  // equality test below relies on.
  const float mix = mix_ < target ? std::min(target, mix_ + step) : std::max(target, mix_ - step);
  // The first pass must write the volumes even though the mix is already 0, hence the extra flag.
  if (mix == mix_ && applied_) return;
  mix_ = mix;
  applied_ = true;
  // The two volumes add up to musicVolume: at 0.6 and a mix of 0.25, calm gets 0.45 and battle
  // 0.15.
  if (engine::AudioSource* calm = calmMusic.Get()) calm->SetVolume(musicVolume * (1.0f - mix_));
  if (engine::AudioSource* battle = battleMusic.Get()) battle->SetVolume(musicVolume * mix_);
}

void GameSounds::Play(const std::string& clip, float volume) {
  if (clip.empty() || !GameData::isSoundsOn()) return;
  runtime().Service<engine::AudioSystem>().PlayOneShot(clip, volume);
}

bool GameSounds::ShipFighting() const {
  GameData* data = GameData::Instance();
  // A missing link anywhere in this chain counts as not fighting.
  engine::GameObject* ship = data ? data->character.Get() : nullptr;
  const auto* gunnery = ship ? ship->GetComponent<CharacterShooting>() : nullptr;
  return gunnery && gunnery->TargetEnemy.Get() != nullptr;
}

}  // namespace game
