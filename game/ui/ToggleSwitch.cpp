/*
 * Draws a toggle's state as a track colour, a knob position and a localised word. All drawing
 * happens in Refresh, which records what it drew in shownOn_ and drawn_. The change event and
 * Start call it directly, while LateUpdate compares the toggle with that record and calls it only
 * on a difference.
 */
#include "game/ui/ToggleSwitch.h"

#include "engine/content/FieldVisitor.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/publisher/Vorlane.h"

namespace game {

void ToggleSwitch::Fields(engine::FieldVisitor& v) {
  v.Field("knob", knob);
  v.Field("stateText", stateText);
  v.Field("onColor", onColor);
  v.Field("offColor", offColor);
  v.Field("knobTravel", knobTravel);
}

engine::Toggle* ToggleSwitch::OwnToggle() const {
  return GetComponent<engine::Toggle>();
}

void ToggleSwitch::OnEnable() {
  if (engine::Toggle* toggle = OwnToggle())
    changed_ = toggle->onValueChanged.Subscribe([this](bool) { Refresh(); });
  // Makes the next LateUpdate redraw everything, text included, because changes made while
  // disabled were not heard.
  drawn_ = false;
}

void ToggleSwitch::OnDisable() {
  if (engine::Toggle* toggle = OwnToggle()) toggle->onValueChanged.Unsubscribe(changed_);
}

void ToggleSwitch::Start() {
  Refresh();
}

void ToggleSwitch::LateUpdate() {
  const engine::Toggle* toggle = OwnToggle();
  if (toggle && (!drawn_ || toggle->IsOn() != shownOn_)) Refresh();
}

void ToggleSwitch::Refresh() {
  const engine::Toggle* toggle = OwnToggle();
  if (!toggle) return;
  const bool on = toggle->IsOn();
  // Must be worked out before the two lines below overwrite the record it compares with.
  const bool textChanges = !drawn_ || on != shownOn_;
  shownOn_ = on;
  drawn_ = true;
  if (auto* track = GetComponent<engine::Image>()) track->color = on ? onColor : offColor;
  if (engine::RectTransform* k = knob.Get()) k->anchoredPosition.x = on ? knobTravel : -knobTravel;
  if (engine::Text* text = stateText.Get(); text && textChanges) {
    // With knobTravel 46, on puts the knob at 46 and the word at -27.6; off mirrors both.
    text->SetText(Vorlane::getLocalizedString(on ? "setting_on" : "setting_off"));
    // The words sit on the half the knob does not cover.
    if (auto* rect = text->GetComponent<engine::RectTransform>())
      rect->anchoredPosition.x = on ? -knobTravel * 0.6f : knobTravel * 0.6f;
  }
}

}  // namespace game
