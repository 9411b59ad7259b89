/*
 * Handles a barrel pile's floating count label and the flight of the barrels taken from it.
 * Touches and credits go on to the inherited Take and Credit. FlyToUi compares the taken count
 * with startSize to decide whether the pile vanishes or stays with a smaller number, and the
 * flight's completion reports the pick-up through OnLootTaken.
 */
#include "game/loot/TakeBarrels.h"

#include <string>
#include <utility>

#include "engine/content/FieldVisitor.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "game/loot/LootScene.h"
#include "game/loot/LootSizeUI.h"
#include "game/ui/TemplateResolver.h"
#include "game/ui/UILinkToWorldPosition.h"

namespace game {

void TakeBarrels::Fields(engine::FieldVisitor& v) {
  PileFields(v);
  v.Field("lootSizeUI", lootSizeUI);
  v.Field("UIAnchor", UIAnchor);
  FlightFields(v);
}

void TakeBarrels::ResetForReuse() {
  startSize = 0;
  isTaken = false;
  sizeLabel = nullptr;
}

void TakeBarrels::Start() {
  startSize = Size;
  SpawnLootSizeUI();
}

void TakeBarrels::OnDestroy() {
  // The label hangs under the main canvas, not under the pile, so it would stay on screen if it
  // were not destroyed here.
  if (LootSizeUI* label = sizeLabel.Get()) scene().Destroy(label->gameObject());
}

void TakeBarrels::SpawnLootSizeUI() {
  const engine::Template* tmpl = TemplateResolver::Resolve(lootSizeUI);
  engine::Transform* canvas = LootScene::MainCanvas(scene());
  if (!tmpl || !canvas) {
    engine::Log::Debug("Need lootSizeUI");
    return;
  }
  engine::GameObject* copy = scene().Instantiate(*tmpl, canvas);
  LootSizeUI* label = copy ? copy->GetComponentInChildren<LootSizeUI>(true) : nullptr;
  if (!label) return;
  sizeLabel = label;
  engine::GameObject* anchor = UIAnchor.Get();
  if (UILinkToWorldPosition* link = label->link.Get())
    link->SetWorldPoint(anchor ? anchor : &gameObject());
  label->CheckLootSizeUI(std::to_string(Size));
}

void TakeBarrels::TakingItem(engine::Collider& other) {
  // The pile is looked up on the touching collider's object, so it need not be this instance.
  Take(other.gameObject().GetComponent<TakeBarrels>());
}

void TakeBarrels::TakeLoot(int size) {
  Credit(size, false);
}

void TakeBarrels::FlyToUi(int count, std::function<void()> callback) {
  FlyingIcons::Settings settings = FlightSettings(count);
  settings.landing = FlyingIcons::Landing::OneItemAdded;
  // With a startSize of 10, a count of 10 empties the pile, while a count of 4 leaves it in place
  // with "6" on its label.
  const bool whole = count == startSize;
  // Read now, because the event still needs the id if the pile is gone when the icons land.
  const int id = gameObject().GetInstanceID();
  engine::Ref<TakeBarrels> self(this);
  settings.onComplete = [self, id, count, whole, callback = std::move(callback)] {
    if (callback) callback();
    OnLootTaken.Raise(id, count);
    TakeBarrels* pile = self.Get();
    // The callback and the event above run even without the pile; only the removal needs it, and
    // only when the pile was emptied.
    if (!whole || !pile) return;
    if (LootSizeUI* label = pile->sizeLabel.Get()) pile->scene().Destroy(label->gameObject());
    pile->scene().Destroy(pile->gameObject());
  };
  FlyingIcons::Fly(std::move(settings));
  // Before any icon moves: an emptied pile vanishes, a part-taken one shows what is left and
  // may be taken again.
  if (whole) {
    // Hiding keeps both objects alive for the completion above, which destroys them.
    if (LootSizeUI* label = sizeLabel.Get()) label->gameObject().SetActive(false);
    gameObject().SetActive(false);
  } else {
    if (LootSizeUI* label = sizeLabel.Get())
      label->CheckLootSizeUI(std::to_string(startSize - count));
    isTaken = false;
  }
}

}  // namespace game
