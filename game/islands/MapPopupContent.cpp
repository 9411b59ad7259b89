/*
 * Lays out one sea map page by comparing its island number with the stored current one. Awake
 * fills the texts and records the icon positions that UpdateUI restores; OnEnable and Start both
 * run UpdateUI. Update then handles what changes while the map is up: the delayed scroll and the
 * move button. A tap locks the map, starts the fade and hands over to SceneTransition a second
 * later, with moving_ blocking further taps until the map's voyage flag is cleared.
 */
#include "game/islands/MapPopupContent.h"

#include "engine/anim/Animator.h"
#include "engine/content/FieldVisitor.h"
#include "engine/core/Format.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/core/GameData.h"
#include "game/islands/Map.h"
#include "game/islands/MapMissionProgress.h"
#include "game/islands/SceneTransition.h"
#include "game/publisher/Vorlane.h"

namespace game {
namespace {

void Show(const engine::Ref<engine::GameObject>& object, bool shown) {
  if (engine::GameObject* live = object.Get()) live->SetActive(shown);
}

void ShowButton(const engine::Ref<engine::Button>& button, bool shown) {
  if (engine::Button* live = button.Get()) live->gameObject().SetActive(shown);
}

void SetText(const engine::Ref<engine::Text>& label, const std::string& text) {
  if (engine::Text* live = label.Get()) live->SetText(text);
}

// Undoes whatever scaling or movement the icon has had since Awake, so that a repeated layout
// starts from the same state.
void ResetIcon(const engine::Ref<engine::RectTransform>& icon, engine::Vector2 start) {
  engine::RectTransform* rect = icon.Get();
  if (!rect) return;
  rect->transform().SetLocalScale(engine::Vector3::One());
  rect->anchoredPosition = start;
}

void SetIconSprite(const engine::Ref<engine::RectTransform>& icon, const std::string& sprite) {
  engine::RectTransform* rect = icon.Get();
  // An empty sprite name keeps the image the template already has.
  if (!rect || sprite.empty()) return;
  if (auto* image = rect->GetComponent<engine::Image>()) image->SetSprite(sprite);
}

void SetProgress(const engine::Ref<engine::Slider>& bar, const engine::Ref<engine::Text>& label,
                 std::pair<int, int> progress) {
  const auto [index, count] = progress;
  if (engine::Slider* slider = bar.Get()) {
    // The maximum falls back to 1 so that an unknown count still gives the bar a range: {3, 8}
    // shows 3 of 8 and "3/8", while {3, 0} shows 0 of 1 and no text.
    slider->SetMaxValue(static_cast<float>(count > 0 ? count : 1));
    slider->SetValueWithoutNotify(static_cast<float>(count > 0 ? index : 0));
  }
  // An unknown count shows an empty bar rather than a misleading "3/0".
  SetText(label, count > 0 ? engine::Format("{0}/{1}", index, count) : std::string());
}

}  // namespace

void MapPopupContent::Fields(engine::FieldVisitor& v) {
  v.Field("index_", index_);
  v.Field("LeftContent", LeftContent);
  v.Field("RightContent", RightContent);
  v.Field("nameText_Left", nameText_Left);
  v.Field("nameText_Right", nameText_Right);
  v.Field("dots_Left", dots_Left);
  v.Field("dots_Rigth", dots_Rigth);
  v.Field("CompletedPopup_Left", CompletedPopup_Left);
  v.Field("CompletedPopup_Right", CompletedPopup_Right);
  v.Field("PointerIsland_Left", PointerIsland_Left);
  v.Field("PointerIsland_Right", PointerIsland_Right);
  v.Field("Progress_Left", Progress_Left);
  v.Field("Progress_Right", Progress_Right);
  v.Field("miniProgressBar_Left", miniProgressBar_Left);
  v.Field("miniProgressBar_Right", miniProgressBar_Right);
  v.Field("textProgressBar_Left", textProgressBar_Left);
  v.Field("textProgressBar_Right", textProgressBar_Right);
  v.Field("icon_Left", icon_Left);
  v.Field("icon_Right", icon_Right);
  v.Field("buttonMove_Left", buttonMove_Left);
  v.Field("buttonMove_Right", buttonMove_Right);
  v.Field("moveTextL", moveTextL);
  v.Field("moveTextR", moveTextR);
  v.Field("completedL", completedL);
  v.Field("completedR", completedR);
  v.Field("nameKey", nameKey);
  v.Field("iconSprite", iconSprite);
  v.Field("Waiting_Left", Waiting_Left);
  v.Field("Waiting_Right", Waiting_Right);
}

void MapPopupContent::Awake() {
  // Must happen before the first UpdateUI, which moves the icons back to these positions.
  if (engine::RectTransform* icon = icon_Left.Get()) iconStartLeft_ = icon->anchoredPosition;
  if (engine::RectTransform* icon = icon_Right.Get()) iconStartRight_ = icon->anchoredPosition;
  SetIconSprite(icon_Left, iconSprite);
  SetIconSprite(icon_Right, iconSprite);
  // The first island's page has no name line.
  const std::string name = nameKey.empty() ? std::string() : Vorlane::getLocalizedString(nameKey);
  SetText(nameText_Left, name);
  SetText(nameText_Right, name);
  const std::string move = Vorlane::getLocalizedString("map_pupup_move_button");
  SetText(moveTextL, move);
  SetText(moveTextR, move);
  const std::string completed = Vorlane::getLocalizedString("map_pupup_completed");
  SetText(completedL, completed);
  SetText(completedR, completed);
}

void MapPopupContent::OnEnable() {
  // Lays the page out again on enabling, so a reopened map picks up an island number or mission
  // progress that changed meanwhile.
  UpdateUI();
}

void MapPopupContent::Start() {
  UpdateUI();
  // Guards the listeners below: adding them twice would run the handler twice for one tap.
  if (wired_) return;
  wired_ = true;
  for (engine::Button* button : {buttonMove_Left.Get(), buttonMove_Right.Get()}) {
    if (!button) continue;
    // The listener holds a Ref and not a bare pointer, so a tap after the page is gone does
    // nothing.
    button->AddListener([self = engine::Ref<MapPopupContent>(this)] {
      if (MapPopupContent* page = self.Get()) page->TransitionToNextIsland();
    });
  }
}

void MapPopupContent::UpdateUI() {
  const int n = GameData::IslandNumber();
  const int i = index_;
  const Map* map = FindMap();
  const int total = map ? map->TotalIslands() : 0;

  ResetIcon(icon_Left, iconStartLeft_);
  ResetIcon(icon_Right, iconStartRight_);

  const bool left = ShowsLeft();
  Show(LeftContent, left);
  Show(RightContent, !left);

  // These are the current island's missions, whichever page this is. Other pages receive the same
  // numbers, but their progress group is switched off below.
  const std::pair<int, int> progress = MapMissionProgress::Get(map ? map->CurrentLocation() : 0);
  // The path onward opens as soon as the current island's missions are done, before the player
  // leaves: on the current page {8, 8} shows the dots and {7, 8} does not. An unknown count never
  // counts as done.
  const bool currentDone = i == n && MapMissionProgress::IsComplete(progress);
  // Only the shown half's parts are switched on; the hidden half's stay off with it.
  const engine::Ref<engine::GameObject>& dots = left ? dots_Left : dots_Rigth;
  ShowDots(left ? dots_Rigth : dots_Left, false, false);
  ShowDots(dots, i < n || currentDone, true);
  // Pages of islands already left play neither state.
  if (auto* animator = GetComponent<engine::Animator>()) {
    if (i == n) animator->Play(kStateDone);
    if (i > n) animator->Play(kStateEnable);
  }

  // Badge, pointer with progress, and lock exclude each other. With current island 2, page 1 shows
  // the badge on its right half, page 2 the pointer and bar on its left, and page 3 the lock on
  // its right. The opposite half's parts are switched off explicitly.
  Show(left ? CompletedPopup_Left : CompletedPopup_Right, i < n);
  Show(left ? CompletedPopup_Right : CompletedPopup_Left, false);
  Show(left ? PointerIsland_Left : PointerIsland_Right, i == n);
  Show(left ? PointerIsland_Right : PointerIsland_Left, false);
  Show(left ? Progress_Left : Progress_Right, i == n);
  Show(left ? Progress_Right : Progress_Left, false);
  Show(left ? Waiting_Left : Waiting_Right, i > n);
  Show(left ? Waiting_Right : Waiting_Left, false);

  SetProgress(miniProgressBar_Left, textProgressBar_Left, progress);
  SetProgress(miniProgressBar_Right, textProgressBar_Right, progress);

  if (IsMoveButtonWanted()) {
    ShowButton(buttonMove_Left, left);
    ShowButton(buttonMove_Right, !left);
  } else {
    ShowMoveButtons(false);
  }
  // The scroll waits for this frame's Update: a voyage opens the map and then scrolls it to the
  // island by its own rule, which this page must not undo.
  scrollPending_ = i == n && total > 0;
}

void MapPopupContent::ShowDots(const engine::Ref<engine::GameObject>& dots, bool shown,
                               bool drawn) {
  engine::GameObject* object = dots.Get();
  if (!object) return;
  object->SetActive(shown);
  // Hidden or undrawn dots keep their fill and animator as they are.
  if (!shown || !drawn) return;
  if (auto* fill = object->GetComponent<engine::Image>()) fill->fillAmount = 1.0f;
  // The animator is stopped so that it cannot change the full fill set above.
  if (auto* animator = object->GetComponent<engine::Animator>()) animator->SetEnabled(false);
}

void MapPopupContent::ScrollToPage(int totalIslands) {
  Map* map = FindMap();
  engine::ScrollRect* scroll = map ? map->scrollRect.Get() : nullptr;
  if (!scroll || totalIslands <= 0) return;
  // Position 1 is the top of the map. With 7 islands, page 0 gives 1 and page 2 gives 1 - 2/7,
  // about 0.71.
  const float target = 1.0f - static_cast<float>(index_) / static_cast<float>(totalIslands);
  // The view jumps to the target at once; the one-second tween below aims at the same value.
  scroll->SetVerticalNormalizedPosition(target);
  // The tween's callbacks run later, when the scroll view may be gone, so they go through a Ref
  // and check it at each call.
  const engine::Ref<engine::ScrollRect> ref(scroll);
  engine::Tweens::To(
      [ref] {
        engine::ScrollRect* s = ref.Get();
        return s ? s->NormalizedPosition().y : 0.0f;
      },
      [ref](float y) {
        if (engine::ScrollRect* s = ref.Get()) s->SetVerticalNormalizedPosition(y);
      },
      target, 1.0f)
      .SetTarget(*scroll);
}

void MapPopupContent::TransitionToNextIsland() {
  if (moving_) return;
  // Set before anything else: it rejects a second tap and also makes IsMoveButtonWanted false, so
  // Update does not bring the buttons back during the fade.
  moving_ = true;
  if (Map* map = FindMap()) {
    // Closing and scrolling are both locked for the voyage; this class does not turn either back
    // on.
    map->SwithOffCloseButton(false);
    if (engine::ScrollRect* scroll = map->scrollRect.Get()) scroll->SetEnabled(false);
  }
  if (SceneTransition* transition = SceneTransition::Instance()) {
    if (engine::Image* fade = transition->FadeImage.Get()) fade->gameObject().SetActive(true);
    if (engine::Animator* fadeAnimator = transition->animator.Get()) fadeAnimator->Play("FADE");
  }
  ShowMoveButtons(false);
  StartRoutine(SetTransitionLater());
}

bool MapPopupContent::IsMoveButtonWanted() const {
  // Mode 0 is the manual one; in other modes the button stays hidden. With current island 2, only
  // page 3 can pass the test below.
  if (moving_ || Vorlane::gameConfig().isAutoMapTransition != 0) return false;
  const Map* map = FindMap();
  return map && map->IsTransition && index_ == GameData::IslandNumber() + 1;
}

void MapPopupContent::Update() {
  const Map* map = FindMap();
  if (scrollPending_) {
    // Cleared even when a voyage has the map, so the scroll is then dropped and not merely
    // postponed.
    scrollPending_ = false;
    if (map && !map->IsTransition) ScrollToPage(map->TotalIslands());
  }
  // The tap's voyage is over once SceneTransition has cleared the map's flag.
  if (moving_ && (!map || !map->IsTransition)) moving_ = false;
  // Checked in every Update because the map's voyage flag is changed from outside and nothing
  // notifies the page.
  if (!IsMoveButtonWanted()) {
    ShowMoveButtons(false);
    return;
  }
  const bool left = ShowsLeft();
  ShowButton(buttonMove_Left, left);
  ShowButton(buttonMove_Right, !left);
}

engine::Routine MapPopupContent::SetTransitionLater() {
  co_await engine::WaitForSeconds{1.0f};
  // This flag belongs to SceneTransition and is separate from Map::IsTransition, which the page
  // only reads. The instance is looked up after the wait, since it may have changed during that
  // second.
  if (SceneTransition* transition = SceneTransition::Instance()) transition->IsTransition = true;
}

// Looks up the hierarchy first and falls back to the map SceneTransition holds. The result can be
// null, and the callers here allow for that.
Map* MapPopupContent::FindMap() const {
  if (Map* map = gameObject().GetComponentInParent<Map>()) return map;
  SceneTransition* transition = SceneTransition::Instance();
  return transition ? transition->map.Get() : nullptr;
}

void MapPopupContent::ShowMoveButtons(bool shown) {
  ShowButton(buttonMove_Left, shown);
  ShowButton(buttonMove_Right, shown);
}

}  // namespace game
