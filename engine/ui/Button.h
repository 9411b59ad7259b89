#pragma once
// A push button: a press raises onClick once.

#include <functional>

#include "engine/core/Event.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Button : public Selectable {
 public:
  /// Raised once per press of an interactable button.
  Event<> onClick;

  /// Adds a click listener; keep the token to remove just this one.
  EventToken AddListener(std::function<void()> listener) {
    return onClick.Subscribe(std::move(listener));
  }
  /// Removes one listener (safe from inside a click).
  void RemoveListener(EventToken& token) { onClick.Unsubscribe(token); }
  /// Removes every listener.
  void RemoveAllListeners() { onClick.Clear(); }

  /// Raises onClick.
  void OnClick() override { onClick.Raise(); }
  /// A reused button has no listeners, as a new one.
  void ResetForReuse() { onClick.Clear(); }
  /// Fields: interactable, targetGraphic.
  void Fields(FieldVisitor& v) override { SelectableFields(v); }
};

}  // namespace engine
