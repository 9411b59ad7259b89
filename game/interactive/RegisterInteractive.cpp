/*
 * Makes the subsystem's types known to the global component registry, pairing each component class
 * with the string that content uses for it. The data kinds for states, triggers, actions and
 * mediators are then added by their own register functions. Content naming any of these can be
 * resolved only after this call.
 */
#include "game/interactive/RegisterInteractive.h"

#include "engine/content/ComponentRegistry.h"
#include "game/interactive/ActionMediator.h"
#include "game/interactive/FindingObjectActions.h"
#include "game/interactive/FindingObjectStates.h"
#include "game/interactive/FindingObjectTriggers.h"
#include "game/interactive/FlowingObjectInteraction.h"
#include "game/interactive/FolowingObjectnteractionButton.h"
#include "game/interactive/InterractionObjectActionPopup.h"
#include "game/interactive/ObjectId.h"
#include "game/interactive/ObjectIdCollector.h"
#include "game/interactive/ObjectInteractionDialogUI.h"
#include "game/interactive/ObjectInteractionUI.h"

namespace game {

void RegisterInteractiveComponents() {
  engine::ComponentRegistry& registry = engine::ComponentRegistry::Global();
  registry.Register<FlowingObjectInteraction>("FlowingObjectInteraction");
  registry.Register<ObjectId>("ObjectId");
  registry.Register<ObjectIdCollector>("ObjectIdCollector");
  registry.Register<ObjectInteractionUI>("ObjectInteractionUI");
  registry.Register<ObjectInteractionDialogUI>("ObjectInteractionDialogUI");
  // The string follows the class's odd spelling and is a key that content has to match exactly, so
  // changing it here means changing the content too.
  registry.Register<FolowingObjectnteractionButton>("FolowingObjectnteractionButton");
  registry.Register<InterractionObjectActionPopup>("InterractionObjectActionPopup");
  registry.Register<InterractionObjectActionItem>("InterractionObjectActionItem");
  // The data kinds that content names in "$type".
  RegisterFindingObjectStates();
  RegisterFindingObjectTriggers();
  RegisterFindingObjectActions();
  RegisterActionMediators();
}

}  // namespace game
