/*
 * PlaySound picks a random clip and pitch and plays them on this object's AudioSource if that is
 * active, otherwise as a one-shot through the audio system.
 */
#include "game/ui/SoundRandomizer.h"

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/content/FieldVisitor.h"
#include "engine/core/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "game/core/GameData.h"

namespace game {

void SoundRandomizer::Fields(engine::FieldVisitor& v) {
  v.Field("clips", clips);
  v.Field("PinchModifier", PinchModifier);
  v.Field("PlayAtStart", PlayAtStart);
  v.Field("volume", volume);
}

void SoundRandomizer::Start() {
  if (PlayAtStart) PlaySound();
}

void SoundRandomizer::PlaySound() {
  // With no clips there would be no valid index for the draw below.
  if (!GameData::isSoundsOn() || clips.empty()) return;
  engine::Random& rng = runtime().Rng();
  const std::string& clip =
      clips[static_cast<size_t>(rng.Range(0, static_cast<int>(clips.size())))];
  // A modifier of 0.1 gives pitches from 0.9 to 1.1; a negative one counts as 0, which fixes the
  // pitch at 1.
  const float spread = std::max(0.0f, PinchModifier);
  // A pitch of 0 or below would stop the sound; content with a huge spread still plays.
  const float pitch = std::max(0.01f, rng.Range(1.0f - spread, 1.0f + spread));
  if (auto* source = GetComponent<engine::AudioSource>(); source && source->IsActiveAndEnabled()) {
    source->SetClip(clip);
    source->SetPitch(pitch);
    source->SetVolume(volume);
    source->Play();
    return;
  }
  // The volume is limited to 0..1 on this path; the source above receives it as set.
  runtime().Service<engine::AudioSystem>().PlayOneShot(clip, std::clamp(volume, 0.0f, 1.0f), pitch);
}

}  // namespace game
