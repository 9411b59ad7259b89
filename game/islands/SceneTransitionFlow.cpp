// SceneTransition: the start-up routine, the two voyages and the arrival on a new island.

#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "game/analytics/AnalyticsEvents.h"
#include "game/core/BuildingType.h"
#include "game/core/Currency.h"
#include "game/core/GameData.h"
#include "game/core/ShipAdditionalBuff.h"
#include "game/core/ShipBuffsStatsHolder.h"
#include "game/core/Wallet.h"
#include "game/islands/IslandSeams.h"
#include "game/islands/Map.h"
#include "game/islands/OrderIslandConfig.h"
#include "game/islands/SceneTransition.h"
#include "game/publisher/Vorlane.h"
#include "game/ship/Farming.h"
#include "game/ship/ShipAdditionalStats.h"
#include "game/ship/ShipStatsHolder.h"

namespace game {
namespace {

void Show(engine::GameObject* object, bool shown) {
  if (object) object->SetActive(shown);
}

template <class T>
void ShowObjectOf(const engine::Ref<T>& component, bool shown) {
  if (T* live = component.Get()) live->gameObject().SetActive(shown);
}

}  // namespace

// ----------------------------------------------------------------------------- start-up

engine::Routine SceneTransition::StartUpRoutine() {
  co_await engine::WaitUntil{[] { return Vorlane::isInitialized(); }};
  co_await engine::WaitForEndOfFrame{};
  // The island asked for in Start may still be on its way; compare against it once it is in.
  while (runtime().IsSceneLoadPending()) co_await engine::WaitForNextFrame{};
  OrderIslandConfig& order = OrderConfig();
  // The kit is up, so its remote order is final; apply it here in case no manager has yet.
  order.SetExternaSerializablelData();
  order.FindIsland();
  const int island = order.Island();
  if (island == runtime().ActiveSceneNumber()) {
    co_await FindMissions();
  } else {
    LoadIslandScene(island);
    // Waited for (not only started), so the popup hidden below is the new scene's.
    co_await FindMissions();
    HideLoadingWindow();
    IslandSeams::RecalculateCrew();
  }
  co_await engine::WaitForEndOfFrame{};
  // A resumed game does not greet the player with the island's welcome popup.
  IslandSeams::HideWelcomePopup();
  startupDone_ = true;
}

engine::Routine SceneTransition::FindMissions() {
  co_await engine::WaitForSecondsRealtime{0.1f};
  mis = IslandSeams::FindMissionsPanel();
  isMissionLoaded = true;
}

// ----------------------------------------------------------------------------- voyages

void SceneTransition::GoingToNextIsland() {
  if (voyageUnderWay_) return;  // one island step per voyage, whatever is tapped meanwhile
  OrderIslandConfig& order = OrderConfig();
  const int mode = Vorlane::gameConfig().isAutoMapTransition;
  // An island number at or past the end (a remote order shorter than the progress) counts as
  // the last island too: there is no island to sail to.
  if (GameData::IslandNumber() + 1 >= order.TotalIslands()) {
    ShowObjectOf(nextIslandButton, false);
    if (GameData* data = GameData::Instance()) Show(data->joysticCanvas.Get(), true);
    if (mode == 0) SetActiveMap();
    return;
  }
  if (mode == 0) {
    ManualVoyage();
  } else if (mode == 1) {
    voyageUnderWay_ = true;
    StartRoutine(AutomaticVoyage());
  }
}

void SceneTransition::OpenMapForTransition() {
  Map* seaMap = map.Get();
  if (seaMap) {
    seaMap->SetActiveMap(true);
    seaMap->IsTransition = true;
  }
  if (engine::CanvasGroup* group = MapGroup.Get()) group->interactable = false;
  if (engine::Animator* anim = mapAnimator.Get()) anim->Play("MOVE_NEXT");
  ShowObjectOf(nextIslandButton, false);
  ClosedButtonClose(true);
  if (engine::ScrollRect* scroll = MapRect.Get()) {
    const float target =
        MapScrollTarget(GameData::IslandNumber(), OrderConfig().TotalIslands(), offset);
    const engine::Ref<engine::ScrollRect> scrollRef(scroll);
    const engine::Ref<engine::CanvasGroup> groupRef = MapGroup;
    engine::Tweens::To(
        [scrollRef] {
          engine::ScrollRect* s = scrollRef.Get();
          return s ? s->NormalizedPosition().y : 0.0f;
        },
        [scrollRef](float y) {
          if (engine::ScrollRect* s = scrollRef.Get()) s->SetVerticalNormalizedPosition(y);
        },
        target, 1.0f)
        .SetTarget(*scroll)
        // The map takes input again once it has arrived at the island (its "MOVE_NEXT" ends).
        .OnComplete([groupRef] {
          if (engine::CanvasGroup* group = groupRef.Get()) group->interactable = true;
        });
  }
}

engine::Routine SceneTransition::AutomaticVoyage() {
  OpenMapForTransition();
  AnalyticsEvents::SendMapOpened(OrderConfig().GetNameIslandIndex(), true);
  co_await engine::WaitForSeconds{1.5f};
  ShowObjectOf(FadeImage, true);
  if (engine::Animator* anim = animator.Get()) anim->Play("FADE");
  co_await engine::WaitForSeconds{1.0f};
  SailOff();
  ShowObjectOf(mainMapButton, true);
  if (Map* seaMap = map.Get()) seaMap->IsTransition = false;
}

void SceneTransition::ManualVoyage() {
  AnalyticsEvents::SendMapOpened(OrderConfig().GetNameIslandIndex(), false);
  OpenMapForTransition();
  // The map's page waits for the player's tap, which sets this flag again.
  IsTransition = false;
}

void SceneTransition::TransitionToNextIslandNoAuto() {
  ShowObjectOf(mainMapButton, true);
  if (Map* seaMap = map.Get()) seaMap->IsTransition = false;
  IsTransition = false;
  if (voyageUnderWay_) return;
  if (GameData::IslandNumber() + 1 >= OrderConfig().TotalIslands()) return;
  voyageUnderWay_ = true;
  SailOff();
}

void SceneTransition::SailOff() {
  ReportSea(true);
  GameData::SetIslandNumber(GameData::IslandNumber() + 1);
  StartRoutine(Arrival(OrderConfig().Island()));
}

bool SceneTransition::JumpToIsland(int islandNumber) {
  if (!IsReady() || islandNumber < 0 || islandNumber >= OrderConfig().TotalIslands()) return false;
  GameData::SetIslandNumber(islandNumber);
  StartRoutine(Arrival(OrderConfig().Island()));
  return true;
}

// ----------------------------------------------------------------------------- arrival

engine::Routine SceneTransition::Arrival(int sceneNumber) {
  voyageUnderWay_ = true;
  Show(PopupGoToNewIsland.Get(), false);
  LoadIslandScene(sceneNumber);
  ResetForNewIsland();
  co_await engine::WaitForEndOfFrame{};
  if (Wallet* wallet = Wallet::Instance())
    wallet->Increase(Currency::Gold, startBonus, "quatermaster_start_bonus", true);
  StartRoutine(FindMissions());
  if (Map* seaMap = map.Get()) seaMap->SetActiveMap(false);
  // The fade covered the load; the new island is shown without it.
  ShowObjectOf(FadeImage, false);
  ReportSea(false);
  voyageUnderWay_ = false;
}

void SceneTransition::ResetForNewIsland() {
  for (BuildingType type :
       {BuildingType::Lighthouse, BuildingType::Shipyard, BuildingType::Marketplace,
        BuildingType::Brothel, BuildingType::Academy})
    GameData::SetBuildingLevel(type, 0);

  ShipStatsHolder::ForCurrentRuntime().ResetData();
  ShipAdditionalStats().Reset();

  if (Wallet* wallet = Wallet::Instance()) {
    for (Currency currency : {Currency::Gold, Currency::BlackMark, Currency::Barrel})
      wallet->Decrease(currency, wallet->GetCount(currency), "new_island", true);
  } else {
    engine::Log::Error("SceneTransition: no wallet in the scene; the island's currencies stay");
  }

  ShipAdditionalBuff().Reset();
  ShipBuffsStatsHolder().Reset();

  GameData* data = GameData::Instance();
  if (engine::GameObject* ship = data ? data->character.Get() : nullptr)
    if (Farming* hold = ship->GetComponent<Farming>()) hold->UpdateHoldSize();

  GameData::SetBrothelCapacityLevel(0);
  GameData::SetBrothelIncomeLevel(0);
  IslandSeams::DroppedLootLeavingIsland();
}

void SceneTransition::ReportSea(bool finished) {
  const std::string tag = OrderConfig().GetNameIslandIndex();
  if (finished)
    AnalyticsEvents::SendSeaFinished(tag, IsAutomatic());
  else
    AnalyticsEvents::SendSeaStarted(tag, IsAutomatic());
}

}  // namespace game
