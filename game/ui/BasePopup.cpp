/*
 * Shows and hides a popup by switching its whole object active, and keeps the close button wired
 * to Close from Awake until OnDestroy.
 */
#include "game/ui/BasePopup.h"

#include "engine/content/FieldVisitor.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"

namespace game {

void BasePopup::Fields(engine::FieldVisitor& v) {
  BasePopupFields(v);
}

void BasePopup::BasePopupFields(engine::FieldVisitor& v) {
  v.Field("closeButton", closeButton);
}

void BasePopup::Awake() {
  // Close is virtual, so the button also runs a subclass's override.
  if (engine::Button* close = closeButton.Get())
    closeToken_ = close->AddListener([this] { Close(); });
}

void BasePopup::OnDestroy() {
  if (engine::Button* close = closeButton.Get()) close->RemoveListener(closeToken_);
}

void BasePopup::Open() {
  gameObject().SetActive(true);
}

void BasePopup::Close() {
  gameObject().SetActive(false);
}

bool BasePopup::IsOpen() const {
  return gameObject().ActiveSelf();
}

}  // namespace game
