#pragma once
// Interactive sea objects: the kinds of trigger.
//
// | kind                   | suitable when                                   | fires | |
// AlwaysTrueTrigger      | always                                          | on Check | |
// EnteredOnceTrigger     | the ship has entered the range once (stored)    | on Check, on data
// changes  | | TimeExpiredTrigger     | waiting start date + seconds <= now (UTC)       | once:
// Check, frame or data | | WaitTimeTrigger        | its own game-time timer >= seconds | once:
// Check, frame or data | | AcceptPopupTrigger     | as WaitTime; a closed reward popup sets 9999 |
// once: Check, frame or data | | ActionCompletedTrigger | the choice actionIdSource was applied
// (stored)  | on Check; first data change|

#include <memory>
#include <string>

#include "engine/core/Event.h"
#include "game/interactive/FindingObjectTrigger.h"

namespace game {

class AlwaysTrueTrigger : public FindingObjectTrigger {
 public:
  bool IsSuitable() const override { return true; }
  std::shared_ptr<FindingObjectTrigger> Clone() const override {
    return CloneBase<AlwaysTrueTrigger>();
  }
};

class EnteredOnceTrigger : public FindingObjectTrigger {
 public:
  bool IsSuitable() const override;
  void Initialize(FlowingObjectDataMediator& dataMediator) override;
  std::shared_ptr<FindingObjectTrigger> Clone() const override {
    return CloneBase<EnteredOnceTrigger>();
  }

 protected:
  void OnDataChanged() override;
};

/// Base of the kinds that fire once per initialisation, whichever of Check, the frame update or
/// a data change first finds them suitable.
class OnceFiringTrigger : public FindingObjectTrigger {
 public:
  void Initialize(FlowingObjectDataMediator& dataMediator) override;
  bool Check() override;
  void CustomUpdate() override { Check(); }

 protected:
  void OnDataChanged() override { Check(); }

 private:
  bool fired_ = false;
};

class TimeExpiredTrigger : public OnceFiringTrigger {
 public:
  int seconds = 0;

  bool IsSuitable() const override;
  std::shared_ptr<FindingObjectTrigger> Clone() const override;
  void Fields(engine::FieldVisitor& v) override;
};

class WaitTimeTrigger : public OnceFiringTrigger {
 public:
  int seconds = 0;
  /// Game seconds since Initialize.
  float timer = 0.0f;

  bool IsSuitable() const override { return timer >= static_cast<float>(seconds); }
  void Initialize(FlowingObjectDataMediator& dataMediator) override;
  void CustomUpdate() override;
  std::shared_ptr<FindingObjectTrigger> Clone() const override;
  void Fields(engine::FieldVisitor& v) override;
};

class AcceptPopupTrigger : public WaitTimeTrigger {
 public:
  /// The timer's value once any reward popup is closed.
  static constexpr float kPopupClosedTime = 9999.0f;

  AcceptPopupTrigger() { seconds = 9999; }
  void Initialize(FlowingObjectDataMediator& dataMediator) override;
  void Release() override;
  std::shared_ptr<FindingObjectTrigger> Clone() const override;

 private:
  engine::EventToken popupToken_;
};

class ActionCompletedTrigger : public FindingObjectTrigger {
 public:
  /// Id of the choice (ActionMediator) whose applied flag is tested.
  std::string actionIdSource;

  bool IsSuitable() const override;
  void Initialize(FlowingObjectDataMediator& dataMediator) override;
  std::shared_ptr<FindingObjectTrigger> Clone() const override;
  void Fields(engine::FieldVisitor& v) override;

 protected:
  void OnDataChanged() override;

 private:
  bool changeSeen_ = false;
};

/// Makes the trigger kinds creatable by name in content ("$type").
void RegisterFindingObjectTriggers();

}  // namespace game
