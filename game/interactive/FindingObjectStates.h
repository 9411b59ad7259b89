#pragma once
// Interactive sea objects: the kinds of state.
//
// | kind                   | on entry                                                   | on exit |
// | State                  | starts the waiting date (needTimeSet, when unset); sets    |         |
// |                        | CanInteract to isInterractionAvailable                     |         |
// | SwithObjectEnableState | State, then shows / hides the objects of the two Enter     | shows / |
// |                        | lists (by ObjectId)                                        | hides   |
// | PopupShowState         | State, then opens the reward popup listing the rewards of  |         |
// |                        | the choice actionMediator                                  |         |
// | ProgressResetState     | State, then wipes the object's stored progress             |         |

#include <memory>
#include <string>
#include <vector>

#include "game/interactive/FindingObjectState.h"

namespace game {

class State : public FindingObjectState {
 public:
  bool isInterractionAvailable = false;
  bool needTimeSet = false;

  void OnEnter() override;
  std::shared_ptr<FindingObjectState> Clone() const override;
  void Fields(engine::FieldVisitor& v) override;

 protected:
  void CopyStateTo(State& copy) const;
};

class SwithObjectEnableState : public State {
 public:
  std::vector<std::string> objectsForEnableOnEnter;
  std::vector<std::string> objectsForDisableOnEnter;
  std::vector<std::string> objectsForEnableOnExit;
  std::vector<std::string> objectsForDisableOnExit;

  void OnEnter() override;
  void OnExit() override;
  std::shared_ptr<FindingObjectState> Clone() const override;
  void Fields(engine::FieldVisitor& v) override;

 private:
  void SetObjectsActive(const std::vector<std::string>& ids, bool active) const;
};

class PopupShowState : public State {
 public:
  /// Id of the configuration's choice whose rewards the popup lists.
  std::string actionMediator;
  /// The reward popup (an InterractionObjectActionPopup), created on the interactive canvas.
  std::string popup = "interactive/ui/action_popup";

  void OnEnter() override;
  std::shared_ptr<FindingObjectState> Clone() const override;
  void Fields(engine::FieldVisitor& v) override;
};

class ProgressResetState : public State {
 public:
  void OnEnter() override;
  std::shared_ptr<FindingObjectState> Clone() const override;
};

/// Makes the state kinds creatable by name in content ("$type").
void RegisterFindingObjectStates();

}  // namespace game
