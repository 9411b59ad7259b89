#include "game/ui/TopPanel.h"

#include <vector>

#include "engine/scene/GameObject.h"
#include "game/ui/CurrencyUI.h"

namespace game {

namespace {

std::vector<CurrencyUI*> CountersBelow(const engine::GameObject& panel) {
  std::vector<CurrencyUI*> counters;
  panel.GetComponentsInChildren(counters, true);
  return counters;
}

}  // namespace

CurrencyUI* TopPanel::GetCurrencyUI(Currency currency) const {
  for (CurrencyUI* counter : CountersBelow(gameObject()))
    if (counter->currency == currency) return counter;
  return nullptr;
}

engine::Transform* TopPanel::GetIconTransform(Currency currency) const {
  CurrencyUI* counter = GetCurrencyUI(currency);
  return counter ? counter->IconTransform() : nullptr;
}

void TopPanel::FinalizeAll() {
  for (CurrencyUI* counter : CountersBelow(gameObject()))
    if (counter->IsActiveAndEnabled()) counter->Finalize();
}

void TopPanel::OnEnable() {
  setActiveToken_ = OnCurrencySetActive.Subscribe(
      [this](Currency currency, bool active) { SetCurrencyActive(currency, active); });
}

void TopPanel::OnDisable() {
  OnCurrencySetActive.Unsubscribe(setActiveToken_);
}

void TopPanel::SetCurrencyActive(Currency currency, bool active) {
  for (CurrencyUI* counter : CountersBelow(gameObject()))
    if (counter->currency == currency) counter->gameObject().SetActive(active);
}

}  // namespace game
