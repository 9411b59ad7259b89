/*
 * Runs one sea object as a state machine whose moves are requested by the current state's
 * triggers. Start builds the button and the data mediator, then enters a state; hull contact and
 * dialog choices write to the mediator, and a trigger's callback leads through MoveToState to
 * EnterState, which can chain into further moves at once. The visible look is derived in one
 * place, RefreshRangeLook, from shipInRange_, dialogOpen_, currentState_ and the mediator's
 * CanInteract, so code here that changes one of these calls it afterwards.
 */
#include "game/interactive/FlowingObjectInteraction.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "game/core/GameData.h"
#include "game/interactive/ObjectId.h"
#include "game/interactive/ObjectIdCollector.h"
#include "game/interactive/ObjectInteractionDialogUI.h"
#include "game/interactive/ObjectInteractionUI.h"
#include "game/publisher/Vorlane.h"
#include "game/ship/CharacterMovement.h"
#include "game/ui/UILinkToWorldPosition.h"

namespace game {

void FlowingObjectInteraction::Fields(engine::FieldVisitor& v) {
  v.Field("cam", cam);
  v.Field("ui", ui);
  v.Field("RangeFx", RangeFx);
  v.Field("parentUI", parentUI);
  v.Field("UIAnchor", UIAnchor);
  v.Field("alarmObj", alarmObj);
  v.Field("data", data);
  v.Field("collector", collector);
  v.Field("sosBubble", sosBubble);
  v.Field("stoleBubble", stoleBubble);
  v.Field("description", description);
  v.Field("portraitSprite", portraitSprite);
  v.Field("dialog", dialog);
}

ObjectInteractionUI* FlowingObjectInteraction::Button() const {
  return button_.Get();
}

std::string FlowingObjectInteraction::Description() const {
  return Vorlane::getLocalizedString("interactive_obj_" +
                                     (description.empty() ? data.description : description));
}

void FlowingObjectInteraction::Start() {
  if (engine::GameObject* fx = RangeFx.Get()) fx->SetActive(false);
  CreateButton();
  if (!collector) collector = GetComponent<ObjectIdCollector>();
  ObjectIdCollector* ids = collector.Get();
  if (ids) {
    // The bubbles are offered to the collector before its Map() is handed to the data mediator
    // below, so that states can find them by id.
    ids->TryAddObject(sosBubble.Get());
    ids->TryAddObject(stoleBubble.Get());
  }
  std::vector<std::shared_ptr<ActionMediator>> mediators = data.Mediators();
  if (ObjectInteractionUI* button = button_.Get()) {
    // The button keeps this callback, so it holds a Ref and looks the object up on each call
    // instead of capturing a raw pointer that could dangle.
    const engine::Ref<FlowingObjectInteraction> self(this);
    button->Initialize(*this, mediators, [self](const std::shared_ptr<ActionMediator>& mediator) {
      if (FlowingObjectInteraction* live = self.Get()) live->ApplyAction(mediator);
    });
  }
  std::string id = data.id;
  if (id.empty()) {
    id = FindingObjectConfig::NewGuid();
    engine::Log::Warning(engine::Format(
        "Interactive object {0} has no id: its progress is kept for this run only as {1}",
        gameObject().Name(), id));
    // Written back so that later readers of data.id see the same id. A new one is generated on the
    // next run, which is why this progress cannot be found again.
    data.id = id;
  }
  dataMediator_ = std::make_unique<FlowingObjectDataMediator>();
  // Filled before ResumeStateId, whose wipe needs the choices to work out their applied keys.
  dataMediator_->actions = std::move(mediators);
  dataMediator_->Initialize(id, ids ? ids->Map() : FlowingObjectDataMediator::ObjectsMap{});
  EnterState(ResumeStateId());
}

std::string FlowingObjectInteraction::ResumeStateId() {
  FlowingObjectDataMediator& stored = *dataMediator_;
  const std::string storedState = stored.CurrentStateId();
  stored.WaitingStartDate();  // reads (and reports) the date once, so a bad one is seen here
  // Covers both sources of bad data: the key list, read by Initialize, and the date, read just
  // above.
  bool fresh = stored.HasMalformedData();
  // An empty stored state is normal for an object that never ran, so it leads to the initial state
  // without a wipe.
  if (!fresh && !storedState.empty() && !data.FindState(storedState)) {
    engine::Log::Warning(engine::Format(
        "Interactive object {0}: its stored state \"{1}\" is unknown", stored.id, storedState));
    fresh = true;
  }
  if (fresh) {
    engine::Log::Warning(
        engine::Format("Interactive object {0} starts afresh: its progress was wiped", stored.id));
    stored.ResetAllKnownKeys();
    return data.initialState;
  }
  return storedState.empty() ? data.initialState : storedState;
}

// Without a template or a parent no button is made; the object still runs its states, since the
// users of button_ check it for null.
void FlowingObjectInteraction::CreateButton() {
  if (!ui) return;
  engine::GameObject* parent = parentUI.Get();
  if (!parent) {
    GameData* gameData = scene().FindObjectOfType<GameData>(true);
    engine::Canvas* canvas = gameData ? gameData->canvas.Get() : nullptr;
    parent = canvas ? &canvas->gameObject() : nullptr;
  }
  if (!parent) {
    engine::Log::Warning(
        engine::Format("Interactive object {0} has no canvas for its button", gameObject().Name()));
    return;
  }
  engine::GameObject* object = scene().Instantiate(*ui.Get(), &parent->transform());
  if (!object) return;
  // Kept hidden until RefreshRangeLook finds the ship in range and interaction allowed.
  object->SetActive(false);
  button_ = object->GetComponent<ObjectInteractionUI>();
  if (ObjectInteractionUI* button = button_.Get()) {
    // A dialog already set on the button's template takes precedence over this object's.
    if (dialog && !button->dialog) button->dialog = dialog;
    if (UILinkToWorldPosition* link = button->pos.Get())
      link->SetWorldPoint(UIAnchor.Get() ? UIAnchor.Get() : &gameObject());
  }
}

void FlowingObjectInteraction::EnterState(const std::string& stateId) {
  const FindingObjectState* asset = data.FindState(stateId);
  // With an unknown id the object is left without a state: Update does nothing, the range look is
  // hidden, and the state id stored earlier remains.
  if (!asset) {
    engine::Log::Error("SHIT NULL");
    currentState_.reset();
    RefreshRangeLook();
    return;
  }
  // Works on a clone, so running a state leaves the configuration's copy alone. The local pointer
  // also keeps the clone alive when CheckAll moves the object on and currentState_ is replaced
  // during the call.
  std::shared_ptr<FindingObjectState> state = asset->Clone();
  currentState_ = state;
  // Stored before the triggers can fire. If A moves on to B inside CheckAll, the store receives A
  // and then B; storing after CheckAll would write A last, and a restart would resume in the wrong
  // state.
  dataMediator_->SetCurrentStateId(stateId);
  const engine::Ref<FlowingObjectInteraction> self(this);
  state->InitializeTriggers(*dataMediator_, [self](const std::string& next) {
    if (FlowingObjectInteraction* live = self.Get()) live->MoveToState(next);
  });
  state->CheckAll();
  RefreshRangeLook();
}

// Moves nest when a state's CheckAll immediately requests the next one, and moveDepth_ counts that
// nesting. 64 nested moves are allowed and the 65th is refused, leaving the object in the state it
// had reached. The counter returns to 0 as the calls unwind, so moves made in separate frames do
// not add up.
void FlowingObjectInteraction::MoveToState(const std::string& stateId) {
  if (moveDepth_ >= kMaxChainedMoves) {
    engine::Log::Error(engine::Format(
        "Interactive object {0}: its states loop without end; stopped before \"{1}\"",
        dataMediator_->id, stateId));
    return;
  }
  ++moveDepth_;
  // Moving the pointer out empties currentState_ during the exit, while previous keeps the old
  // state alive, as one of its own triggers may be what is calling.
  if (std::shared_ptr<FindingObjectState> previous = std::move(currentState_)) {
    previous->ReleaseTriggers();
    previous->OnExit();
  }
  EnterState(stateId);
  --moveDepth_;
}

void FlowingObjectInteraction::Update() {
  // The local copy keeps the state alive if one of its triggers moves the object on during the
  // update.
  if (std::shared_ptr<FindingObjectState> state = currentState_) state->UpdateTriggers();
}

void FlowingObjectInteraction::ApplyAction(const std::shared_ptr<ActionMediator>& mediator) {
  if (!mediator || !dataMediator_) return;
  const engine::Ref<FlowingObjectInteraction> self(this);
  // The dialog is taken now and held by Ref, because the callbacks may run later, when the button
  // or this object could be gone.
  const engine::Ref<ObjectInteractionDialogUI> shownDialog =
      button_.Get() ? button_.Get()->dialog : engine::Ref<ObjectInteractionDialogUI>();
  const std::string actionId = mediator->id;
  // Marked only once the rewards are in: a skipped advert leaves the choice open to take again
  // instead of moving the object on to a reward popup for rewards never given.
  mediator->Apply(
      [self, actionId] {
        if (FlowingObjectInteraction* live = self.Get())
          if (FlowingObjectDataMediator* stored = live->dataMediator())
            stored->MarkActionApplied(actionId);
      },
      [shownDialog] {
        if (ObjectInteractionDialogUI* window = shownDialog.Get()) window->CloseButton();
      });
}

void FlowingObjectInteraction::OnDialogOpened() {
  dialogOpen_ = true;
  RefreshRangeLook();
}

void FlowingObjectInteraction::OnDialogClosed() {
  dialogOpen_ = false;
  RefreshRangeLook();
}

// With the ship in range, interaction allowed and the dialog open, the range effect stays on but
// the button is hidden. SetActive is called only on a difference, so repeated calls cost little.
void FlowingObjectInteraction::RefreshRangeLook() {
  const bool canInteract = dataMediator_ && dataMediator_->CanInteract && currentState_;
  const bool shown = shipInRange_ && canInteract;
  if (engine::GameObject* fx = RangeFx.Get(); fx && fx->ActiveSelf() != shown) fx->SetActive(shown);
  ObjectInteractionUI* button = button_.Get();
  const bool buttonShown = shown && !dialogOpen_;
  if (button && button->gameObject().ActiveSelf() != buttonShown)
    button->gameObject().SetActive(buttonShown);
}

// Accepts just the collider that the movement component names as its base; other colliders below
// the same ship do not count as entering or leaving.
bool FlowingObjectInteraction::IsShipHull(engine::Collider& other) {
  const CharacterMovement* movement = other.gameObject().GetComponentInParent<CharacterMovement>();
  return movement && movement->BaseCollider() == &other;
}

void FlowingObjectInteraction::OnTriggerEnter(engine::Collider& other) {
  if (!IsShipHull(other) || !dataMediator_) return;
  shipInRange_ = true;
  RefreshRangeLook();
  // Comes last because it raises OnDataChanged, which may move the object to another state; the
  // refresh on entering that state then already sees the ship in range.
  dataMediator_->SetIsEnteredOnce(true);
}

void FlowingObjectInteraction::OnTriggerExit(engine::Collider& other) {
  // Only the ship's own hull leaving ends its stay; an enemy or a cannonball passing through
  // the volume must not hide the button from a ship still inside.
  if (!IsShipHull(other)) return;
  shipInRange_ = false;
  RefreshRangeLook();
}

void FlowingObjectInteraction::OnDisable() {
  // Cleared here so that the object does not depend on an exit event while disabled and comes back
  // without a stale button.
  shipInRange_ = false;
  RefreshRangeLook();
}

void FlowingObjectInteraction::OnDestroy() {
  // Releases the triggers but does not run OnExit, unlike a normal move.
  if (std::shared_ptr<FindingObjectState> state = std::move(currentState_))
    state->ReleaseTriggers();
  // The button sits under the canvas or parentUI, not necessarily under this object, so it has to
  // be destroyed explicitly.
  if (ObjectInteractionUI* button = button_.Get()) scene().Destroy(button->gameObject());
}

}  // namespace game
