/*
 * Grants a dialog choice's rewards through ApplyActions, at once in the plain kind and from the
 * advert's success callback in the other. In both, onApplied is called after the rewards are
 * granted.
 */
#include "game/interactive/ActionMediator.h"

#include "engine/scene/Runtime.h"
#include "engine/scene/Scene.h"
#include "game/core/GameData.h"
#include "game/core/JsonTypeRegistry.h"

namespace game {

void ActionMediator::Fields(engine::FieldVisitor& v) {
  v.Field("actions", actions);
  v.Field("id", id);
  v.Field("description", description);
  v.Field("buttonTemplate", buttonTemplate);
  v.Field("buttonTxt", buttonTxt);
}

void ActionMediator::ApplyActions() const {
  // Empty entries are skipped, so one missing reward does not stop those after it.
  for (const Polymorphic<FindingObjectAction>& action : actions)
    if (action) action->Apply();
}

void ActionMediator::Apply(std::function<void()> onApplied, std::function<void()>) {
  ApplyActions();
  if (onApplied) onApplied();
}

void AdsActionMediator::Apply(std::function<void()> onApplied, std::function<void()> onIncomplete) {
  engine::Runtime* runtime = engine::Runtime::CurrentOrNull();
  GameData* data = runtime ? runtime->GetScene().FindObjectOfType<GameData>(true) : nullptr;
  if (!data) return;
  // The advert may close after the object is gone; the choice keeps itself alive till then.
  std::shared_ptr<ActionMediator> self = weak_from_this().lock();
  if (!self) return;  // choices live in shared pointers (content, Polymorphic)
  // The callbacks are captured by value because they may run after this call has returned.
  data->ShowRewardAds(
      kPlacement,
      [self, onApplied] {
        self->ApplyActions();
        if (onApplied) onApplied();
      },
      [onIncomplete] {
        if (onIncomplete) onIncomplete();
      });
}

void RegisterActionMediators() {
  using Registry = JsonTypeRegistry<ActionMediator>;
  // Content refers to these names, so changing a string here breaks choices authored with it.
  Registry::Register<ActionMediator>("ActionMediator");
  Registry::Register<AdsActionMediator>("AdsActionMediator");
}

}  // namespace game
