/*
 * Each Update sets the slider's maximum and then moves its value part of the way to TmpCurValue.
 */
#include "game/ui/SliderSoft.h"

#include "engine/content/FieldVisitor.h"
#include "engine/math/Mathf.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "engine/ui/Slider.h"

namespace game {

void SliderSoft::Fields(engine::FieldVisitor& v) {
  v.Field("slider", slider);
  v.Field("TmpMaxValue", TmpMaxValue);
  v.Field("TmpCurValue", TmpCurValue);
  v.Field("LerpDumpSpeed", LerpDumpSpeed);
}

void SliderSoft::Awake() {
  if (!slider) slider = GetComponent<engine::Slider>();
}

void SliderSoft::Update() {
  engine::Slider* bar = slider.Get();
  if (!bar) return;
  bar->SetMaxValue(TmpMaxValue);
  const float step = runtime().Clock().DeltaTime() * LerpDumpSpeed;
  // At speed 5 a frame of 0.02 seconds gives a step of 0.1, so a gap of 10 shrinks to 9 and the
  // next to 8.1.
  bar->SetValue(engine::Mathf::Lerp(bar->Value(), TmpCurValue, step));
}

}  // namespace game
