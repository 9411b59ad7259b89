/*
 * Keeps one SceneTransition object alive across scene loads and gives the rest of the game its
 * entry point for loading an island. Awake settles which copy survives, then Start asks for the
 * saved island, wires the buttons and hands over to StartUpRoutine. Every load goes through
 * LoadIslandScene, which brackets the engine's load with two events. From then on Update only
 * watches IsTransition, the flag that completes a manual voyage.
 */
#include "game/islands/SceneTransition.h"

#include "engine/anim/Animator.h"
#include "engine/content/FieldVisitor.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "game/core/GameData.h"
#include "game/core/TableLoader.h"
#include "game/islands/IslandSeams.h"
#include "game/islands/LoadingWindow.h"
#include "game/islands/Map.h"
#include "game/islands/MapButton.h"
#include "game/islands/OrderIslandConfig.h"
#include "game/publisher/Vorlane.h"

namespace game {
namespace {

// A function-local static is built on first use, so Instance and Awake share one handle whatever
// the order of static initialisation.
engine::Ref<SceneTransition>& InstanceRef() {
  static engine::Ref<SceneTransition> instance;
  return instance;
}

// The one-shot wait for the end of an island load, kept per runtime so that it goes away with
// the runtime it listens to. Requests that meet in one frame collapse into one engine load, so
// they share one wait and one OnAfterIslandLoad.
class IslandLoadWatch final : public engine::RuntimeService {
 public:
  explicit IslandLoadWatch(engine::Runtime& runtime) : runtime_(runtime) {}
  // The handler captures this, so the subscription must not outlive the watch.
  ~IslandLoadWatch() override { runtime_.OnSceneLoaded.Unsubscribe(token_); }

  // Does nothing while a wait is pending, which is how two requests in one frame share a single
  // event. The handler unsubscribes before it raises, so a listener that requests another load
  // from inside OnAfterIslandLoad finds the old wait already ended.
  void Arm() {
    if (token_) return;
    token_ = runtime_.OnSceneLoaded.Subscribe([this](int) {
      runtime_.OnSceneLoaded.Unsubscribe(token_);
      SceneTransition::OnAfterIslandLoad.Raise();
    });
  }

 private:
  engine::Runtime& runtime_;
  engine::EventToken token_;
};

}  // namespace

// ----------------------------------------------------------------------------- instance

SceneTransition* SceneTransition::Instance() {
  return InstanceRef().Get();
}

// The wait is armed before the load is requested, so its end cannot be missed.
// OnBeforeIslandUnload is raised on each call, even when several calls end in one load, so its
// listeners must bear repeats.
void SceneTransition::LoadIslandScene(int sceneNumber) {
  OnBeforeIslandUnload.Raise();
  engine::Runtime& runtime = engine::Runtime::Current();
  runtime.Service<IslandLoadWatch>().Arm();
  runtime.LoadScene(sceneNumber);
}

// ----------------------------------------------------------------------------- actions

void SceneTransition::SetActiveMap() {
  if (engine::ScrollRect* scroll = MapRect.Get()) scroll->SetEnabled(true);
  if (engine::GameObject* window = viewingWindow.Get()) window->SetActive(true);
  if (Map* seaMap = map.Get()) seaMap->SetActiveMap(true);
}

void SceneTransition::ClosedButtonClose(bool active) {
  if (Map* seaMap = map.Get()) seaMap->SwithOffCloseButton(active);
}

OrderIslandConfig& SceneTransition::OrderConfig() {
  return *TableLoader::Load<OrderIslandConfig>(orderIslandConfig);
}

// Adds a correction that grows with the island number to an even split of the scroll range. With 7
// islands, island number 1 and offset 0 the result is 1 - 2/7, about 0.714; offset 10 adds 10 / 7
// / 100 * 1 * 2.5, about 0.036, giving 0.75. Island number 0 skips the offset and gives 1, and the
// same early return keeps an empty order from dividing by zero.
float SceneTransition::MapScrollTarget(int islandNumber, int totalIslands, float offset) {
  if (islandNumber == 0 || totalIslands <= 0) return 1.0f;
  const float n = static_cast<float>(islandNumber);
  const float t = static_cast<float>(totalIslands);
  return offset / t / 100.0f * n * 2.5f + (1.0f - (n + 1.0f) / t);
}

// ----------------------------------------------------------------------------- lifecycle

void SceneTransition::Fields(engine::FieldVisitor& v) {
  v.Field("uiManager", uiManager);
  v.Field("PopupGoToNewIsland", PopupGoToNewIsland);
  v.Field("startBonus", startBonus);
  v.Field("FadeImage", FadeImage);
  v.Field("animator", animator);
  v.Field("nextIslandButton", nextIslandButton);
  v.Field("manualNextIslandButton", manualNextIslandButton);
  v.Field("mainMapButton", mainMapButton);
  v.Field("viewingWindow", viewingWindow);
  v.Field("loadingWindow", loadingWindow);
  v.Field("map", map);
  v.Field("mapButton", mapButton);
  v.Field("mapAnimator", mapAnimator);
  v.Field("MapGroup", MapGroup);
  v.Field("MapRect", MapRect);
  v.Field("orderIslandConfig", orderIslandConfig);
  v.Field("offset", offset);
}

void SceneTransition::Awake() {
  engine::Ref<SceneTransition>& instance = InstanceRef();
  // A handle whose object is gone yields null here, so a later copy can take over. A surplus copy
  // returns before touching the instance or marking itself to survive loads.
  if (SceneTransition* live = instance.Get(); live && live != this) {
    // An island scene may carry its own copy; only the first one lives on.
    scene().Destroy(gameObject());
    return;
  }
  instance = this;
  scene().DontDestroyOnLoad(gameObject());
}

void SceneTransition::Start() {
  if (started_) return;  // the object survives every load; this runs once
  started_ = true;
  if (LoadingWindow* cover = loadingWindow.Get()) cover->SetShown(true);
  IslandSeams::RecalculateCrew();
  // The map and its button stand under this object, so they live as long as it does.
  if (!map) map = gameObject().GetComponentInChildren<Map>(true);
  if (!mapButton) mapButton = gameObject().GetComponentInChildren<MapButton>(true);

  // Read once, so both tests below agree. From scene 0, saved island number 3 first loads scene 3;
  // if row 3 of the order names scene 5, StartUpRoutine then loads that. Started in another scene,
  // no routine runs and startupDone_ is set at once.
  const bool inFirstScene = runtime().ActiveSceneNumber() == 0;
  if (inFirstScene) {
    // The saved island number stands for its scene until the island order is known.
    LoadIslandScene(GameData::IslandNumber());
  } else {
    HideLoadingWindow();
    IslandSeams::RecalculateCrew();
  }
  WireButtons();
  if (inFirstScene) {
    StartRoutine(StartUpRoutine());
  } else {
    HideLoadingWindow();
    IslandSeams::RecalculateCrew();
    startupDone_ = true;
  }
}

// TransitionToNextIslandNoAuto clears the flag itself, so one tap is handled in one frame.
void SceneTransition::Update() {
  if (IsTransition) TransitionToNextIslandNoAuto();
}

// Listeners hold a Ref rather than a bare this, so a tap after this object is gone does nothing.
// Called from Start behind started_; a second call would double each listener.
void SceneTransition::WireButtons() {
  const engine::Ref<SceneTransition> self(this);
  if (engine::Button* button = nextIslandButton.Get()) {
    button->AddListener([self] {
      if (SceneTransition* t = self.Get()) t->GoingToNextIsland();
    });
    button->AddListener([self] {
      if (SceneTransition* t = self.Get()) t->ClosedButtonClose(false);
    });
  }
  if (engine::Button* button = manualNextIslandButton.Get()) {
    button->AddListener([self] {
      if (SceneTransition* t = self.Get()) t->GoingToNextIsland();
    });
  }
  if (engine::Button* button = mainMapButton.Get()) {
    button->AddListener([self] {
      if (SceneTransition* t = self.Get()) t->SetActiveMap();
    });
    button->AddListener([self] {
      if (SceneTransition* t = self.Get()) t->ClosedButtonClose(true);
    });
  }
}

void SceneTransition::HideLoadingWindow() {
  if (LoadingWindow* cover = loadingWindow.Get()) cover->SetShown(false);
}

// Any nonzero mode counts as automatic in the sea reports, whereas GoingToNextIsland starts the
// automatic voyage for 1 alone.
bool SceneTransition::IsAutomatic() const {
  return Vorlane::gameConfig().isAutoMapTransition != 0;
}

}  // namespace game
