/*
 * Decides when an island scene starts whether to greet the player, fills in the popup, and pays
 * its gift on closing. Start runs ForMissions, which checks the scene and the stored flag, then
 * opens the window and calls Shown to set the labels and draw the gift. The drawn amounts wait in
 * grantCrystal_ and grantKey_ until Close takes them; Hide clears both, so hiding by any other
 * path forfeits the gift. Close must therefore copy them before it calls Hide.
 */
#include "game/missions/RewardPopup.h"

#include <cmath>

#include "engine/core/Format.h"
#include "engine/core/Random.h"
#include "engine/prefs/Preferences.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/analytics/AnalyticsEvents.h"
#include "game/core/Currency.h"
#include "game/core/GameData.h"
#include "game/core/TableLoader.h"
#include "game/core/Wallet.h"
#include "game/islands/OrderIslandConfig.h"
#include "game/missions/RewardPopupContent.h"
#include "game/missions/SceneLookup.h"
#include "game/publisher/Vorlane.h"

namespace game {

namespace {

// An unset or dead reference is skipped, so a layout may leave out a label; Show treats objects
// the same way.
void SetLabel(const engine::Ref<engine::Text>& label, const std::string& text) {
  if (engine::Text* t = label.Get()) t->SetText(text);
}

void Show(const engine::Ref<engine::GameObject>& object, bool shown) {
  if (engine::GameObject* live = object.Get()) live->SetActive(shown);
}

}  // namespace

// The drawn amounts and the pending gift are not visited, because Shown draws them anew for a
// greeting.
void RewardPopup::Fields(engine::FieldVisitor& v) {
  v.Field("window", window);
  v.Field("IsLandNumber", IsLandNumber);
  v.Field("islandName", islandName);
  v.Field("coinBonus", coinBonus);
  v.Field("coinBonusCaption", coinBonusCaption);
  v.Field("crystalPanel", crystalPanel);
  v.Field("keyPanel", keyPanel);
  v.Field("crystalTxt", crystalTxt);
  v.Field("keyTxt", keyTxt);
  v.Field("newIslandTxt", newIslandTxt);
  v.Field("tapToContinueTxt", tapToContinueTxt);
  v.Field("closeButton", closeButton);
  v.Field("Content", Content);
}

void RewardPopup::Awake() {
  if (engine::Button* b = closeButton.Get()) {
    token_ = b->AddListener([this] { Close(); });
  }
  SetLabel(newIslandTxt, Vorlane::getLocalizedString("map_popup_new_island"));
  SetLabel(tapToContinueTxt, Vorlane::getLocalizedString("map_popup_tap_to_continue"));
  SetLabel(coinBonusCaption, Vorlane::getLocalizedString("map_popup_coin_bonus"));
}

// The listener captures this, so it must be removed before the component goes, or a later press
// would call into a destroyed popup.
void RewardPopup::OnDestroy() {
  if (engine::Button* b = closeButton.Get()) b->RemoveListener(token_);
}

void RewardPopup::Start() {
  ForMissions();
}

std::string RewardPopup::ShownKey(int islandNumber) {
  return std::string(wasAlreadyPP) + std::to_string(islandNumber);
}

void RewardPopup::ForMissions() {
  // Start-up passes through the first island's scene on its way to the saved island: only the
  // saved island's own scene may greet (and use up the greeting).
  if (runtime().ActiveSceneNumber() != OrderConfig().Island()) {
    Show(window, false);
    return;
  }
  // The flag belongs to the island position, not the location id: position 7 is stored under
  // "WasAlreadyPP7". A stored 1 means greeted and a missing key reads as 0.
  engine::Preferences& prefs = runtime().Prefs();
  const std::string key = ShownKey(GameData::IslandNumber());
  const int wasShown = prefs.GetInt(key, 0);
  if (wasShown == 1) {
    Show(window, false);
    return;
  }
  // With a mode other than 0 or 1 nothing is stored and the window is left as it was.
  const int mode = Vorlane::gameConfig().isAutoMapTransition;
  if (wasShown == 0 && (mode == 0 || mode == 1)) {
    // The flag is stored before the popup is filled, so a greeting that is hidden instead of
    // closed does not come back on the next visit.
    prefs.SetInt(key, 1);
    Show(window, true);
    Shown();
  }
}

void RewardPopup::Shown() {
  IsLandNumber = GameData::IslandNumber();
  GameData* data = FindInScene<GameData>();
  const OrderIslandConfig& order = OrderConfig();
  const int location = order.Island();
  if (location == 0) {
    // The first island is where the voyage begins: nobody to greet.
    Hide();
    return;
  }
  // The bubbles and the name go by the location id and its index name, while the shown flag goes
  // by the island position.
  if (RewardPopupContent* content = Content.Get()) content->ShowFor(location);
  SetLabel(islandName, Vorlane::getLocalizedString("map_popup_" + order.GetNameIslandIndex()));
  const float multiplier = data ? data->CoinMultiplier() : 1.0f;
  // Rounding, not truncation, keeps a product just below a whole percent from reading one too low.
  // A multiplier of 1.25 shows "125%"; without GameData it is 1 and shows "100%".
  SetLabel(coinBonus, engine::Format("{0}%", static_cast<int>(std::lround(multiplier * 100.0f))));

  engine::Random& rng = runtime().Rng();
  // Choice 0 gives crystals alone, 1 gives keys alone, and another value gives both. The same
  // tests pick the panels here and the amounts kept below, so the two must change together.
  const int choice = rng.Range(0, 3);
  crystal = rng.Range(5, 11);
  key = rng.Range(3, 6);
  SetLabel(crystalTxt, std::to_string(crystal));
  SetLabel(keyTxt, std::to_string(key));
  Show(crystalPanel, choice != 1);
  Show(keyPanel, choice != 0);
  // The gift is paid when the player closes the popup: a greeting that the start-up hides at
  // once (a resumed game) was never seen, so it pays nothing.
  grantCrystal_ = choice != 1 ? crystal : 0;
  grantKey_ = choice != 0 ? key : 0;
}

const OrderIslandConfig& RewardPopup::OrderConfig() const {
  GameData* data = FindInScene<GameData>();
  return *TableLoader::Load<OrderIslandConfig>(data ? data->orderIslandConfig
                                                    : std::string("order_island_config"));
}

void RewardPopup::Close() {
  // Hide makes the window inactive, so a second press stops here and neither pays nor reports
  // again.
  if (!IsShown()) return;
  const int crystals = grantCrystal_;
  const int keys = grantKey_;
  Hide();
  Wallet* wallet = FindInScene<Wallet>();
  // Without a wallet in the scene the popup still closes and reports, but the gift is dropped,
  // since Hide has already cleared it.
  if (wallet && IsLandNumber != 0) {
    if (crystals > 0) wallet->Increase(Currency::Crystal, crystals, "pickup", true);
    if (keys > 0) wallet->Increase(Currency::Key, keys, "pickup", true);
  }
  GameData* data = FindInScene<GameData>();
  AnalyticsEvents::SendEnterButtonPressed(data ? data->TagNameCurrentIsland() : std::string());
}

void RewardPopup::Hide() {
  Show(window, false);
  grantCrystal_ = 0;
  grantKey_ = 0;
}

bool RewardPopup::IsShown() const {
  const engine::GameObject* live = window.Get();
  return live && live->ActiveSelf();
}

}  // namespace game
