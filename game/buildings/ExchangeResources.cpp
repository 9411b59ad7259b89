/*
 * Turns barrels into gold and plays the sale as flying icons. The three public deals check the
 * wallet and meet in Deal, which settles the wallet at once and then starts FlyItemFx with the
 * gold amount. From there the flight only raises counter events for the top panel; it does not
 * touch the wallet again. Sales may overlap, so each has its own entry in salesLeft_, and the last
 * icon of a sale raises the final count events.
 */
#include "game/buildings/ExchangeResources.h"

#include <cmath>

#include "engine/content/Template.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/Scene.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/analytics/AnalyticsEvents.h"
#include "game/buildings/MarketConfig.h"
#include "game/core/GameData.h"
#include "game/core/TableLoader.h"
#include "game/core/Wallet.h"
#include "game/ui/TopPanel.h"
#include "game/ui/UIManager.h"

namespace game {

namespace {

engine::Vector2 IconScreenPoint(Currency currency) {
  TopPanel* panel = TopPanel::Instance();
  engine::Transform* icon = panel ? panel->GetIconTransform(currency) : nullptr;
  auto* rect = icon ? icon->gameObject().GetComponent<engine::RectTransform>() : nullptr;
  // A missing panel, icon or RectTransform gives the zero point, so the flight still runs, only
  // from or to that point.
  return rect ? rect->ScreenPosition() : engine::Vector2{};
}

}  // namespace

void ExchangeResources::Fields(engine::FieldVisitor& v) {
  v.Field("marketConfig", marketConfig);
  v.Field("resourcesTransform", resourcesTransform);
  v.Field("itemTemplate", itemTemplate);
  v.Field("itemMoveCurve", itemMoveCurve);
  v.Field("itemTimeMinMax", itemTimeMinMax);
  v.Field("itemDelayMinMax", itemDelayMinMax);
  v.Field("goldSprite", goldSprite);
}

int ExchangeResources::AverageNumberOfBarrels() const {
  return TableLoader::Load<MarketConfig>(marketConfig)->NeedAverageNumberOfBarrels();
}

float ExchangeResources::Rate() const {
  GameData* data = GameData::Instance();
  // Without GameData one barrel is worth one coin.
  return data ? data->ExchangeMultiplier() : 1.0f;
}

int ExchangeResources::GoldFor(float rate, int barrels) {
  // The fraction is dropped once per deal, not per barrel. At a rate of 1.5, one barrel gives 1
  // coin and three sold singly give 3, but three in one deal give floor(4.5) = 4.
  return static_cast<int>(std::floor(static_cast<double>(rate) * barrels));
}

// ----------------------------------------------------------------------------- deals

void ExchangeResources::OneExchange() {
  Wallet* wallet = Wallet::Instance();
  if (wallet && wallet->GetCount(Currency::Barrel) >= 1) Deal(1);
}

void ExchangeResources::ManyExchange() {
  Wallet* wallet = Wallet::Instance();
  const int batch = AverageNumberOfBarrels();
  // The whole batch must be held; a smaller stock is not sold in part.
  if (wallet && wallet->GetCount(Currency::Barrel) >= batch) Deal(batch);
}

void ExchangeResources::Exchange() {
  Wallet* wallet = Wallet::Instance();
  if (wallet) Deal(wallet->GetCount(Currency::Barrel));
}

void ExchangeResources::Deal(int barrels) {
  // Listeners run before the wallet changes, so during this event it still holds the barrels being
  // sold.
  OnBarrelsExchange.Raise(barrels);
  const int gold = GoldFor(Rate(), barrels);
  if (Wallet* wallet = Wallet::Instance()) {
    wallet->Increase(Currency::Gold, gold, "exchange", false);
    wallet->Decrease(Currency::Barrel, barrels, "exchange", false);
  }
  AnalyticsEvents::SendExchange(barrels);
  FlyItemFx(gold);
}

// ----------------------------------------------------------------------------- icons

void ExchangeResources::FlyItemFx(int amount) {
  // The closure captures nothing, so each icon's callback can keep its own copy after this method
  // has returned.
  auto finish = [] {
    TopPanel::OnCurrencyFinalizeCount.Raise(Currency::Gold);
    TopPanel::OnCurrencyFinalizeCount.Raise(Currency::Barrel);
    if (GameData* data = GameData::Instance()) data->TurnOnVibration(5);
  };
  // Icons go under resourcesTransform when it is set, otherwise under the main canvas.
  engine::Transform* parent = resourcesTransform ? &resourcesTransform->transform() : nullptr;
  if (!parent)
    if (GameData* data = GameData::Instance())
      if (engine::Canvas* canvas = data->canvas.Get()) parent = &canvas->transform();
  const engine::Template* tmpl = itemTemplate.Get();
  if (amount <= 0 || !tmpl || !parent) {
    // Nothing to show: the counters still catch up with the wallet.
    for (int i = 0; i < amount; ++i) TopPanel::OnCurrencyOneItemAdded.Raise(Currency::Gold);
    finish();
    return;
  }
  const engine::Vector2 start = IconScreenPoint(Currency::Barrel);
  const engine::Vector2 end = IconScreenPoint(Currency::Gold);
  const float rate = Rate();
  engine::Random& random = runtime().Rng();
  // The sale is opened with its full count before any icon exists. Counting up inside the loop
  // could reach zero early and finish the sale while icons were still being made.
  const size_t sale = StartSale(amount);
  inFlight_ += amount;
  for (int i = 0; i < amount; ++i) {
    engine::GameObject* icon = scene().Instantiate(*tmpl, parent);
    if (!icon) {
      // An icon that could not be made counts as landed: its coin is added and its place in the
      // sale is released. Otherwise the sale would never reach zero.
      TopPanel::OnCurrencyOneItemAdded.Raise(Currency::Gold);
      --inFlight_;
      if (--salesLeft_[sale] == 0) finish();
      continue;
    }
    auto* rect = icon->GetComponent<engine::RectTransform>();
    if (rect) rect->SetScreenPosition(start);
    // The icon stays hidden at the barrel counter until its random delay has passed.
    icon->SetActive(false);
    const float delay = random.Range(itemDelayMinMax.x, itemDelayMinMax.y);
    const float time = random.Range(itemTimeMinMax.x, itemTimeMinMax.y);
    // The barrel counter loses one barrel for every `rate` coins.
    const bool takesBarrel = rate > 0.0f && std::fmod(static_cast<float>(i), rate) < 1.0f;
    // The callbacks run later, when the icon may already be gone, so they hold Refs and check them
    // on each use.
    engine::Ref<engine::GameObject> ref = icon;
    engine::Ref<engine::RectTransform> rectRef = rect;
    engine::Transform& t = icon->transform();
    engine::Tween move =
        engine::Tweens::Value(0.0f, 1.0f, time, [this, rectRef, start, end](float v) {
          // The curve bends only the position; the tween's own progress stays linear over the
          // flight time.
          const float share = itemMoveCurve.Empty() ? v : itemMoveCurve.Evaluate(v);
          if (engine::RectTransform* r = rectRef.Get())
            r->SetScreenPosition(start + (end - start) * share);
        });
    // Two halves of time / 2 make this as long as the move it is joined to: a 0.6 s flight scales
    // to half size in 0.3 s, changes sprite there, and grows back in the other 0.3 s.
    engine::Tween scale = engine::Tweens::Sequence()
                              .Append(engine::Tweens::ScaleUniform(t, 0.5f, time / 2.0f))
                              .AppendCallback([this, ref] {
                                if (engine::GameObject* o = ref.Get())
                                  if (auto* image = o->GetComponent<engine::Image>())
                                    image->SetSprite(goldSprite);
                              })
                              .Append(engine::Tweens::ScaleUniform(t, 1.0f, time / 2.0f));
    engine::Tweens::Sequence()
        .AppendInterval(delay)
        .AppendCallback([ref, takesBarrel] {
          if (engine::GameObject* o = ref.Get()) o->SetActive(true);
          // At a rate of 2.5, two barrels give 5 coins, and icons 0 and 3 take a barrel
          // (remainders 0 and 0.5). Below a rate of 1 every icon takes one, so 4 barrels at 0.5
          // give only 2 steps, and the final count event covers the rest.
          if (takesBarrel) TopPanel::OnCurrencyOneItemRemoved.Raise(Currency::Barrel);
        })
        .Append(move)
        .Join(scale)
        .AppendCallback([this, ref, sale, finish] {
          // The coin and both counts are settled even when the icon has already been destroyed, so
          // a sale does not hang on a lost icon.
          TopPanel::OnCurrencyOneItemAdded.Raise(Currency::Gold);
          if (engine::GameObject* o = ref.Get()) scene().Destroy(*o);
          --inFlight_;
          if (--salesLeft_[sale] == 0) finish();
        });
  }
}

// Zero marks a free entry, so icons must be above 0; FlyItemFx returns early for other amounts.
// Callers keep the index, not a reference, because push_back can move the vector's storage.
size_t ExchangeResources::StartSale(int icons) {
  for (size_t i = 0; i < salesLeft_.size(); ++i)
    if (salesLeft_[i] == 0) {
      salesLeft_[i] = icons;
      return i;
    }
  salesLeft_.push_back(icons);
  return salesLeft_.size() - 1;
}

// ----------------------------------------------------------------------------- window

void ExchangeResources::OpenExchangeWindows() {
  if (UIManager* manager = UIManager::Find())
    if (engine::GameObject* window = manager->exchangeWindow.Get()) window->SetActive(true);
}

void ExchangeResources::CloseExchangeWindow() {
  if (UIManager* manager = UIManager::Find())
    if (engine::GameObject* window = manager->exchangeWindow.Get()) window->SetActive(false);
  if (GameData* data = GameData::Instance()) data->TurnOnVibration(5);
}

}  // namespace game
