#pragma once
// Interactive sea objects: a way out of a state. A trigger names the state it leads to and fires
// (OnCompleted with that state's id) when its condition holds; the state then moves on once
// every trigger leading to the same state holds (see FindingObjectState).
//
// Triggers are authored as data and copied before use (Clone): the copy is initialised with the
// object's data mediator when its state is entered and released when the state is left. A fired
// copy may be released from inside its own OnCompleted; it keeps itself alive until it returns.

#include <functional>
#include <memory>
#include <string>

#include "engine/content/FieldVisitor.h"
#include "engine/core/Event.h"

namespace game {

class FlowingObjectDataMediator;

class FindingObjectTrigger : public std::enable_shared_from_this<FindingObjectTrigger> {
 public:
  /// Id of the state to go to, among the states of the object's configuration.
  std::string targetState;
  /// Called with targetState when the trigger fires (set by the state that owns the copy).
  std::function<void(const std::string&)> OnCompleted;

  virtual ~FindingObjectTrigger() = default;

  /// Whether the trigger's condition holds now.
  virtual bool IsSuitable() const = 0;
  /// Starts listening for the object's data (logs "STATE INSTANCE FULL YET" when already on).
  virtual void Initialize(FlowingObjectDataMediator& dataMediator);
  /// Stops listening; the copy is dropped afterwards.
  virtual void Release();
  /// Fires when suitable (and allowed again); true when it fired.
  virtual bool Check();
  /// Every frame while its state is current; nothing by default.
  virtual void CustomUpdate() {}

  /// A fresh copy of this asset, runtime links cleared.
  virtual std::shared_ptr<FindingObjectTrigger> Clone() const = 0;
  virtual void Fields(engine::FieldVisitor& v);

 protected:
  /// Raises OnCompleted with targetState.
  void Fire();
  /// Listens to the mediator's data changes (kinds that react to them).
  void ListenToDataChanges();
  virtual void OnDataChanged() {}

  /// A new T carrying this asset's target (the kinds add their own fields).
  template <class T>
  std::shared_ptr<T> CloneBase() const {
    auto copy = std::make_shared<T>();
    copy->targetState = targetState;
    return copy;
  }

  FlowingObjectDataMediator* dataMediator_ = nullptr;

 private:
  engine::EventToken dataToken_;
  bool initialized_ = false;
};

}  // namespace game
