#include "game/ui/TopPanel.h"

#include <vector>

#include "engine/scene/GameObject.h"
#include "game/ui/CurrencyUI.h"

namespace game {

namespace {

// The counters below the panel, into a list borrowed from `spare` (asked every frame while
// counters animate, so the list's room is kept; a nested call finds it taken and makes its own).
std::vector<CurrencyUI*> CountersBelow(const engine::GameObject& panel,
                                       std::vector<CurrencyUI*>& spare) {
  std::vector<CurrencyUI*> counters;
  counters.swap(spare);
  counters.clear();
  panel.GetComponentsInChildren(counters, true);
  return counters;
}

}  // namespace

CurrencyUI* TopPanel::GetCurrencyUI(Currency currency) const {
  std::vector<CurrencyUI*> counters = CountersBelow(gameObject(), countersSpare_);
  CurrencyUI* found = nullptr;
  for (CurrencyUI* counter : counters)
    if (!found && counter->currency == currency) found = counter;
  countersSpare_.swap(counters);
  return found;
}

engine::Transform* TopPanel::GetIconTransform(Currency currency) const {
  CurrencyUI* counter = GetCurrencyUI(currency);
  return counter ? counter->IconTransform() : nullptr;
}

void TopPanel::FinalizeAll() {
  std::vector<CurrencyUI*> counters = CountersBelow(gameObject(), countersSpare_);
  for (CurrencyUI* counter : counters)
    if (counter->IsActiveAndEnabled()) counter->Finalize();
  countersSpare_.swap(counters);
}

void TopPanel::OnEnable() {
  setActiveToken_ = OnCurrencySetActive.Subscribe(
      [this](Currency currency, bool active) { SetCurrencyActive(currency, active); });
}

void TopPanel::OnDisable() {
  OnCurrencySetActive.Unsubscribe(setActiveToken_);
}

void TopPanel::SetCurrencyActive(Currency currency, bool active) {
  std::vector<CurrencyUI*> counters = CountersBelow(gameObject(), countersSpare_);
  for (CurrencyUI* counter : counters)
    if (counter->currency == currency) counter->gameObject().SetActive(active);
  countersSpare_.swap(counters);
}

}  // namespace game
