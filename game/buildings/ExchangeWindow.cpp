/*
 * Shows the three barrel deals with their gold and passes presses on to ExchangeResources. Awake
 * sets the fixed texts and wires the buttons. UpdateUI refreshes button states and amounts from
 * the wallet and the current rate, and runs after each deal pressed here.
 */
#include "game/buildings/ExchangeWindow.h"

#include <string>

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/buildings/ExchangeResources.h"
#include "game/core/Wallet.h"
#include "game/publisher/Vorlane.h"

namespace game {

void ExchangeWindow::Fields(engine::FieldVisitor& v) {
  v.Field("header", header);
  v.Field("allTxt", allTxt);
  v.Field("minCurrentBarrel", minCurrentBarrel);
  v.Field("minFinalGold", minFinalGold);
  v.Field("midCurrentBarrel", midCurrentBarrel);
  v.Field("midFinalGold", midFinalGold);
  v.Field("allFinalGold", allFinalGold);
  v.Field("minExchengeButton", minExchengeButton);
  v.Field("midExchengeButton", midExchengeButton);
  v.Field("allExchengeButton", allExchengeButton);
  v.Field("closeButton", closeButton);
  v.Field("exchange", exchange);
}

ExchangeResources* ExchangeWindow::Exchange() const {
  // The assigned reference wins; without one, the component on the window's own object is used.
  if (ExchangeResources* e = exchange.Get()) return e;
  return GetComponent<ExchangeResources>();
}

void ExchangeWindow::Awake() {
  if (engine::Text* t = header.Get())
    t->SetText(Vorlane::getLocalizedString("building_name_market"));
  if (engine::Text* t = allTxt.Get()) t->SetText(Vorlane::getLocalizedString("market_popup_all"));
  if (engine::Button* b = minExchengeButton.Get()) b->AddListener([this] { MinExchanged(); });
  if (engine::Button* b = midExchengeButton.Get()) b->AddListener([this] { MidExchanged(); });
  if (engine::Button* b = allExchengeButton.Get()) b->AddListener([this] { AllExchanged(); });
  if (engine::Button* b = closeButton.Get())
    b->AddListener([this] {
      if (ExchangeResources* e = Exchange()) e->CloseExchangeWindow();
    });
}

void ExchangeWindow::IsActivedSlots() {
  const ExchangeResources* e = Exchange();
  const Wallet* wallet = Wallet::Instance();
  const int held = wallet ? wallet->GetCount(Currency::Barrel) : 0;
  const int batch = e ? e->AverageNumberOfBarrels() : 0;
  minLook_.Set(minExchengeButton.Get(), held > 0);
  // The batch is 0 when there is no exchange, and held >= 0 would then pass with an empty wallet,
  // so held > 0 is tested as well.
  midLook_.Set(midExchengeButton.Get(), held > 0 && held >= batch);
  allLook_.Set(allExchengeButton.Get(), held > 0);
}

void ExchangeWindow::UpdateUI() {
  // Button states are set before the return below, so they follow the wallet even when no exchange
  // is found.
  IsActivedSlots();
  const ExchangeResources* e = Exchange();
  if (!e) return;
  const Wallet* wallet = Wallet::Instance();
  const int held = wallet ? wallet->GetCount(Currency::Barrel) : 0;
  const int batch = e->AverageNumberOfBarrels();
  // The labels use the same Rate and GoldFor as the deal itself, so they show what it pays. At a
  // rate of 1.5 with 7 barrels held, the last label reads "x10", from floor(10.5).
  const float rate = e->Rate();
  auto set = [](const engine::Ref<engine::Text>& label, const std::string& text) {
    if (engine::Text* t = label.Get()) t->SetText(text);
  };
  set(minCurrentBarrel, "1");
  set(minFinalGold, "x" + std::to_string(ExchangeResources::GoldFor(rate, 1)));
  set(midCurrentBarrel, std::to_string(batch));
  set(midFinalGold, "x" + std::to_string(ExchangeResources::GoldFor(rate, batch)));
  set(allFinalGold, "x" + std::to_string(ExchangeResources::GoldFor(rate, held)));
}

void ExchangeWindow::MinExchanged() {
  if (ExchangeResources* e = Exchange()) e->OneExchange();
  // The deal has already changed the wallet when it returns, so this refresh shows the remaining
  // barrels without waiting for the icons to land.
  UpdateUI();
}

void ExchangeWindow::MidExchanged() {
  if (ExchangeResources* e = Exchange()) e->ManyExchange();
  // The refresh also runs when the deal was refused for too few barrels, which brings the button
  // back in line with the wallet.
  UpdateUI();
}

void ExchangeWindow::AllExchanged() {
  if (ExchangeResources* e = Exchange()) e->Exchange();
  UpdateUI();
}

}  // namespace game
