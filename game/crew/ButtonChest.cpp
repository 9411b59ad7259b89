/*
 * Keeps the bank tab's counter, marker and arrow in step with the wallet. While enabled it listens
 * for currency changes, island loads and the opening of the bank, and each event leads to one or
 * both refresh methods. The arrow also depends on a stored preference, cached in arrowDismissed_,
 * which must be read before RefreshArrow decides anything.
 */
#include "game/crew/ButtonChest.h"

#include "engine/content/FieldVisitor.h"
#include "engine/prefs/Preferences.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/Wallet.h"
#include "game/crew/BankChestConfig.h"
#include "game/crew/BankChooseChestPopup.h"
#include "game/crew/CrewManager.h"
#include "game/crew/CrewUi.h"
#include "game/islands/SceneTransition.h"
#include "game/ui/UIManager.h"

namespace game {
namespace {

bool ArrowFlag() {
  return engine::Runtime::Current().Prefs().GetInt(std::string(ButtonChest::kArrowKey), 0) != 0;
}

}  // namespace

void ButtonChest::Fields(engine::FieldVisitor& v) {
  v.Field("keyCounter", keyCounter);
  v.Field("indicator", indicator);
  v.Field("arrow", arrow);
}

std::string ButtonChest::CounterText(int keys) {
  return keys >= 10 ? std::string("9+") : std::to_string(keys);
}

void ButtonChest::Awake() {
  CrewUi::SetActive(arrow, false);
  // Read before the first refresh, so a player who has already dismissed the arrow does not see it
  // again.
  arrowDismissed_ = ArrowFlag();
  // The bank opens from the tab this state sits on.
  if (engine::Transform* parent = transform().Parent())
    if (auto* tab = parent->gameObject().GetComponent<engine::Button>())
      clickToken_ = tab->AddListener([] {
        if (UIManager* manager = UIManager::Find()) manager->SetActiveBankChooseChestPopup(true);
      });
}

void ButtonChest::OnEnable() {
  increased_ =
      engine::Subscription(Wallet::OnCurrencyIncreased, [this](Currency c, int) { OnCurrency(c); });
  decreased_ =
      engine::Subscription(Wallet::OnCurrencyDecreased, [this](Currency c, int) { OnCurrency(c); });
  afterLoad_ = engine::Subscription(SceneTransition::OnAfterIslandLoad, [this] {
    // The preference is read again after an island load, ahead of the refresh that relies on it.
    arrowDismissed_ = ArrowFlag();
    RefreshArrow();
    RefreshCounterAndIndicator();
  });
  bankOpen_ = engine::Subscription(BankChooseChestPopup::OnOpen, [this] { OnBankOpened(); });
  // Catches up with balance changes that happened while the component was disabled and not
  // subscribed.
  RefreshCounterAndIndicator();
  RefreshArrow();
}

// Drops the subscriptions made in OnEnable. The tab's click listener comes from Awake and is kept.
void ButtonChest::OnDisable() {
  increased_.Reset();
  decreased_.Reset();
  afterLoad_.Reset();
  bankOpen_.Reset();
}

// Keys affect all three elements, but crystals affect only the arrow, because the counter and
// marker look at keys alone.
void ButtonChest::OnCurrency(Currency currency) {
  if (currency == Currency::Key) {
    RefreshCounterAndIndicator();
    RefreshArrow();
  } else if (currency == Currency::Crystal) {
    RefreshArrow();
  }
}

void ButtonChest::RefreshCounterAndIndicator() {
  const Wallet* wallet = Wallet::Instance();
  CrewManager* crew = scene().FindObjectOfType<CrewManager>();
  const int keys = wallet ? wallet->GetCount(Currency::Key) : 0;
  CrewUi::SetText(keyCounter, CounterText(keys));
  const int cheapest = crew ? crew->BankChests().GetCheapestPrice(Currency::Key) : -1;
  // A negative price means no chest is sold for keys, and without this test any balance would
  // light the marker.
  CrewUi::SetActive(indicator, cheapest >= 0 && keys >= cheapest);
}

void ButtonChest::RefreshArrow() {
  if (arrowDismissed_) {
    CrewUi::SetActive(arrow, false);
    return;
  }
  const Wallet* wallet = Wallet::Instance();
  CrewManager* crew = scene().FindObjectOfType<CrewManager>();
  bool affordable = false;
  if (wallet && crew) {
    // Either currency is enough on its own: the arrow shows when keys or crystals cover the
    // cheapest chest priced in them.
    for (Currency currency : {Currency::Key, Currency::Crystal}) {
      const int price = crew->BankChests().GetCheapestPrice(currency);
      if (price < 0) continue;
      if (wallet->GetCount(currency) >= price) {
        affordable = true;
        break;
      }
    }
  }
  CrewUi::SetActive(arrow, affordable);
}

void ButtonChest::OnBankOpened() {
  engine::GameObject* shown = arrow.Get();
  // Opening the bank counts only while the arrow is showing. A player who opens it before
  // affording a chest still gets the arrow later.
  if (!shown || !shown->ActiveSelf() || arrowDismissed_) return;
  // The preference is flushed at once so the dismissal survives a restart, and the cached flag
  // stops later refreshes from showing the arrow again.
  engine::Runtime::Current().Prefs().SetInt(std::string(kArrowKey), 1);
  engine::Runtime::Current().Prefs().Flush();
  arrowDismissed_ = true;
  shown->SetActive(false);
}

}  // namespace game
