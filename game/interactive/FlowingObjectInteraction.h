#pragma once
// Interactive sea objects: one object at sea (a stranded pirate, a wreck, a floating stash),
// driven by the state machine of its configuration (`data`).
//
//  - Start: creates the floating button under parentUI (else the main canvas), following
//    UIAnchor; gathers the object's ObjectIds; initialises its stored data; then enters the
//    stored state when there is one (a restart resumes where the object was), else the initial
//    state. Stored progress that cannot be read, or that names a state the configuration does
//    not have, is wiped with a warning and the object starts fresh.
//  - Range: while the ship's hull is inside the trigger volume and the current state allows
//    interaction, the range effect and the button show; every entry marks the object entered.
//  - A choice taken in the dialog is applied and then marked applied (for an advert-paid choice,
//    once the advert was watched), which is what moves the object on.
//  - Every frame the current state's triggers get their update.
//
// Children are scene content: the close-up camera (cam), the attention marker (alarmObj), the
// range effect (RangeFx), speech bubbles (sosBubble, stoleBubble) and the button anchor.

#include <memory>
#include <string>

#include "engine/content/FieldVisitor.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "game/interactive/FindingObjectConfig.h"
#include "game/interactive/FlowingObjectDataMediator.h"

namespace engine {
class Collider;
class GameObject;
}  // namespace engine

namespace game {

class ObjectId;
class ObjectIdCollector;
class ObjectInteractionDialogUI;
class ObjectInteractionUI;

class FlowingObjectInteraction : public engine::Component {
 public:
  /// The close-up camera, active while the dialog is open.
  engine::Ref<engine::GameObject> cam;
  /// The floating button's template (an ObjectInteractionUI).
  engine::TemplateRef ui;
  /// Shown while the ship is in range and the object allows interaction.
  engine::Ref<engine::GameObject> RangeFx;
  /// Where the button is created; none uses GameData's main canvas.
  engine::Ref<engine::GameObject> parentUI;
  /// The point the button follows; none follows this object.
  engine::Ref<engine::GameObject> UIAnchor;
  /// The attention marker above the object.
  engine::Ref<engine::GameObject> alarmObj;
  /// The object's configuration (id, text, states, choices).
  FindingObjectConfig data;
  engine::Ref<ObjectIdCollector> collector;
  engine::Ref<ObjectId> sosBubble;
  engine::Ref<ObjectId> stoleBubble;
  /// Localisation suffix of the dialog text; empty uses the configuration's.
  std::string description;
  /// The picture the dialog shows for this object (a sprite name); empty shows none.
  std::string portraitSprite;
  /// The dialog the button opens; none finds the scene's one.
  engine::Ref<ObjectInteractionDialogUI> dialog;

  /// The object's stored data (present from Start on).
  FlowingObjectDataMediator* dataMediator() const { return dataMediator_.get(); }
  /// The current state copy, or nullptr (before Start, or after a missing state).
  const FindingObjectState* currentState() const { return currentState_.get(); }
  /// The floating button made on Start.
  ObjectInteractionUI* Button() const;
  /// The localised "interactive_obj_" + description.
  std::string Description() const;
  /// Whether the ship's hull is inside the range now.
  bool IsShipInRange() const { return shipInRange_; }

  /// Applies a choice of the dialog and marks it applied once its rewards arrived.
  void ApplyAction(const std::shared_ptr<ActionMediator>& mediator);
  /// The dialog opened or closed for this object (the button hides while it is open).
  void OnDialogOpened();
  void OnDialogClosed();

  /// Longest chain of moves walked at once before the object is stopped as looping.
  static constexpr int kMaxChainedMoves = 64;

  void Fields(engine::FieldVisitor& v) override;
  void Start() override;
  void Update() override;
  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void CreateButton();
  std::string ResumeStateId();
  void EnterState(const std::string& stateId);
  void MoveToState(const std::string& stateId);
  void RefreshRangeLook();
  static bool IsShipHull(engine::Collider& other);

  std::unique_ptr<FlowingObjectDataMediator> dataMediator_;
  std::shared_ptr<FindingObjectState> currentState_;
  engine::Ref<ObjectInteractionUI> button_;
  bool shipInRange_ = false;
  bool dialogOpen_ = false;
  int moveDepth_ = 0;
};

}  // namespace game
