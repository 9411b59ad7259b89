#pragma once
// Interactive sea objects: one state of an object's state machine. A state decides what the
// object shows and whether the player may interact; its triggers are the ways out.
//
// Entering (InitializeTriggers, then CheckAll): OnEnter, then one copy of every trigger asset,
// each initialised with the object's data; CheckAll asks the copies in order and stops at the
// first that fires. A fired trigger moves the object on only when every trigger of this state
// that leads to the same state holds (so several triggers to one state act together); the move
// is the exit callback, which releases the copies, runs OnExit and enters the next state. The
// move may happen inside the entry, so a chain of states whose triggers already hold is walked
// at once.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/content/FieldVisitor.h"
#include "game/core/Polymorphic.h"
#include "game/interactive/FindingObjectTrigger.h"

namespace game {

class FlowingObjectDataMediator;

class FindingObjectState : public std::enable_shared_from_this<FindingObjectState> {
 public:
  using ExitCallback = std::function<void(const std::string&)>;

  /// Tells states apart; triggers name their target by it.
  std::string id;
  /// The trigger assets (never changed at run time).
  std::vector<Polymorphic<FindingObjectTrigger>> triggers;

  // --- run time ---
  FlowingObjectDataMediator* dataMediator = nullptr;
  ExitCallback onStateExit;
  std::vector<std::shared_ptr<FindingObjectTrigger>> triggersInstances;

  virtual ~FindingObjectState() = default;

  /// Asks every trigger copy in order; stops at the first that fires.
  virtual void CheckAll();
  virtual void OnEnter() {}
  virtual void OnExit() {}
  /// A trigger fired: moves to `targetState` when all triggers leading there hold.
  virtual void OnTriggerActivated(const std::string& targetState);

  /// Remembers the mediator, runs OnEnter, then copies and initialises the triggers (logs
  /// "BAD INITIALIZING" when copies are already there).
  void InitializeTriggers(FlowingObjectDataMediator& mediator, ExitCallback exit);
  /// Releases and drops every trigger copy.
  void ReleaseTriggers();
  /// Every frame: CustomUpdate on each trigger copy.
  void UpdateTriggers();

  /// A fresh copy of this asset for one object (trigger assets shared, runtime links cleared).
  virtual std::shared_ptr<FindingObjectState> Clone() const = 0;
  virtual void Fields(engine::FieldVisitor& v);

 protected:
  /// Copies the base fields into `copy`.
  void CopyBaseTo(FindingObjectState& copy) const {
    copy.id = id;
    copy.triggers = triggers;
  }

 private:
  std::vector<std::shared_ptr<FindingObjectTrigger>> updating_;  // UpdateTriggers' reused copy
};

}  // namespace game
