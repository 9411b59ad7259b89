/*
 * Keeps the playing state and elapsed time of one effect, advanced by the game clock, and reports
 * each accepted play to the runtime's FxSystem.
 */
#include "engine/fx/ParticleEffect.h"

#include "engine/content/FieldVisitor.h"
#include "engine/fx/FxSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"

namespace engine {

void ParticleEffect::Play() {
  if (!IsActiveAndEnabled()) return;
  playing_ = true;
  elapsed_ = 0.0f;
  ++playCount_;
  runtime().Service<FxSystem>().Record(effectName_, gameObject().GetInstanceID(),
                                       gameObject().transform().Position());
}

void ParticleEffect::Stop() {
  playing_ = false;
}

void ParticleEffect::OnEnable() {
  if (playOnAwake_) Play();
}

void ParticleEffect::OnDisable() {
  // Only the flag is cleared, so the elapsed time and play count can still be read after
  // disabling.
  playing_ = false;
}

void ParticleEffect::Update() {
  if (!playing_) return;
  elapsed_ += runtime().Clock().DeltaTime();
  // A little slack so frame times summing to the duration end it on that frame.
  if (!loop_ && duration_ > 0.0f && elapsed_ >= duration_ - 1e-5f) playing_ = false;
}

void ParticleEffect::Fields(FieldVisitor& v) {
  v.Field("effectName", effectName_);
  v.Field("color", color_);
  v.Field("size", size_);
  v.Field("duration", duration_);
  v.Field("loop", loop_);
  v.Field("playOnAwake", playOnAwake_);
  // Loaded values bypass the setter, so it is run once more to turn a negative size into 0.
  if (v.IsReading()) SetSize(size_);
}

}  // namespace engine
