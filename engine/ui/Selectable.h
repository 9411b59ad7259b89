#pragma once
// Base of the widgets the player presses: Button, Toggle, Slider. A press reaches a widget only
// through UiSystem (Click, ClickAt, DragAt), which checks IsInteractableInHierarchy first; the
// hooks below are called by UiSystem only.

#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/scene/Component.h"
#include "engine/ui/Graphic.h"

namespace engine {

class Selectable : public Component {
 public:
  /// False refuses presses; the widget still catches the pointer and so blocks what lies below.
  bool interactable = true;
  /// The graphic that shows the widget's state (defaults to the graphic on the same object).
  Ref<Graphic> targetGraphic;

  /// Active, enabled and interactable, with no canvas group above it refusing interaction and no
  /// canvas above it (or on it) disabled.
  bool IsInteractableInHierarchy() const;

  // --- pointer hooks (UiSystem only, after the interactable check) ---
  /// A press with no position (UiSystem::Click).
  virtual void OnClick() {}
  /// A press at a screen point (UiSystem::ClickAt); the same as OnClick unless overridden.
  virtual void OnClickAt(Vector2 /*screenPoint*/) { OnClick(); }
  /// True for widgets that take drags (they then get OnDragAt instead of a scroll view above).
  virtual bool TakesDrags() const { return false; }
  /// A drag from the point by `delta` pixels that starts on this widget.
  virtual void OnDragAt(Vector2 /*screenPoint*/, Vector2 /*delta*/) {}

  /// Subclasses that override Awake call this first.
  void Awake() override;

 protected:
  /// The fields every selectable shares; subclasses call it from their Fields().
  void SelectableFields(FieldVisitor& v);
};

}  // namespace engine
