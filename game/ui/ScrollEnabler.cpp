/*
 * Awake finds the scroll view and puts a ScrollListener on its content, OnEnable subscribes to
 * scrolling, and the listener calls Evaluate when rows change. Evaluate compares content and
 * viewport sizes and stores the two axis flags. UpdateIndicators combines those flags with the
 * scroll position, so it relies on an earlier Evaluate.
 */
#include "game/ui/ScrollEnabler.h"

#include "engine/content/FieldVisitor.h"
#include "engine/math/Rect.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/ScrollRect.h"
#include "game/ui/ScrollListener.h"

namespace game {

namespace {

void Show(const engine::Ref<engine::GameObject>& indicator, bool shown) {
  engine::GameObject* go = indicator.Get();
  if (go && go->ActiveSelf() != shown) go->SetActive(shown);
}

}  // namespace

void ScrollEnabler::Fields(engine::FieldVisitor& v) {
  v.Field("scrollRect", scrollRect);
  v.Field("correction", correction);
  v.Field("topGo", topGo);
  v.Field("bottomGo", bottomGo);
  v.Field("leftGo", leftGo);
  v.Field("rightGo", rightGo);
  v.Field("offset", offset);
  v.Field("countActiveChildren", countActiveChildren);
}

void ScrollEnabler::Awake() {
  if (!scrollRect) scrollRect = GetComponent<engine::ScrollRect>();
  engine::ScrollRect* scroll = scrollRect.Get();
  if (!scroll || !scroll->content) return;
  engine::GameObject& content = scroll->content->gameObject();
  ScrollListener* listener = content.GetComponent<ScrollListener>();
  if (!listener) listener = &content.AddComponent<ScrollListener>();
  listener->enabler = this;
  // Overwrites the listener's own setting, so the enabler's flag decides even for a listener
  // placed in content.
  listener->countActiveChildren = countActiveChildren;
}

void ScrollEnabler::OnEnable() {
  if (engine::ScrollRect* scroll = scrollRect.Get())
    token_ = scroll->onValueChanged.Subscribe([this](engine::Vector2) { UpdateIndicators(); });
  // Scroll events are not followed while disabled, so axes and indicators are brought up to date
  // on enabling.
  Evaluate();
}

void ScrollEnabler::OnDisable() {
  if (engine::ScrollRect* scroll = scrollRect.Get()) scroll->onValueChanged.Unsubscribe(token_);
  token_ = {};
}

void ScrollEnabler::Evaluate() {
  engine::ScrollRect* scroll = scrollRect.Get();
  if (!scroll) return;
  const engine::Rect content = scroll->ContentRect();
  const engine::Rect viewport = scroll->ViewportRect();
  // With a viewport 300 wide and a correction of 10, content of width 310 stays fixed and 311
  // scrolls.
  horizontal_ = content.width > viewport.width + correction;
  vertical_ = content.height > viewport.height + correction;
  scroll->horizontal = horizontal_;
  scroll->vertical = vertical_;
  // The start of a list is its left edge and its top.
  if (!horizontal_) scroll->SetHorizontalNormalizedPosition(0.0f);
  if (!vertical_) scroll->SetVerticalNormalizedPosition(1.0f);
  UpdateIndicators();
}

void ScrollEnabler::UpdateIndicators() {
  engine::ScrollRect* scroll = scrollRect.Get();
  if (!scroll) return;
  const engine::Vector2 at = scroll->NormalizedPosition();
  // Position 1 is the top and 0 the bottom: with offset 0.01 the top indicator hides from 0.99
  // upwards, the bottom one from 0.01 downwards.
  Show(topGo, vertical_ && at.y < 1.0f - offset);
  Show(bottomGo, vertical_ && at.y > offset);
  Show(leftGo, horizontal_ && at.x > offset);
  Show(rightGo, horizontal_ && at.x < 1.0f - offset);
}

}  // namespace game
