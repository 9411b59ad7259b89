/*
 * Earns gold over time, holds it up to a capacity and pays it out on Collect. Once built, Update
 * adds gold about once a second, and CheckOffline credits the time away from two stored times: the
 * last collect and the last time the game was seen. Changes to the waiting gold go through
 * UpdateEarnedCoins, which stores the count and refreshes the floating counter. Income and
 * capacity come from table rows chosen by their own stored levels, apart from the building level.
 */
#include "game/buildings/BuildingBrothel.h"

#include <algorithm>
#include <cmath>

#include "engine/prefs/Preferences.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/Scene.h"
#include "engine/time/DeviceClock.h"
#include "game/buildings/BrothelEarnedCoinsUI.h"
#include "game/buildings/BuildingUI.h"
#include "game/core/GameData.h"
#include "game/core/TableLoader.h"
#include "game/core/Wallet.h"
#include "game/publisher/Vorlane.h"
#include "game/ui/TopPanel.h"
#include "game/ui/UIManager.h"

namespace game {

namespace {

// A level outside the table gets the nearest row, so with 5 rows level 7 reads row 4. The result
// points into `rows` and must not outlive it; an empty table gives nullptr.
template <class Row>
const Row* Clamped(const std::vector<Row>& rows, int level) {
  if (rows.empty()) return nullptr;
  return &rows[static_cast<size_t>(std::clamp(level, 0, static_cast<int>(rows.size()) - 1))];
}

// Without GameData the factor is 1, which leaves the table's value as it is.
float IncomeMultiplier() {
  GameData* data = GameData::Instance();
  return data ? data->BrothelIncomeCoinMultiplier() : 1.0f;
}

float CapacityMultiplier() {
  GameData* data = GameData::Instance();
  return data ? data->BrothelCapacityCoinMultiplier() : 1.0f;
}

}  // namespace

void BuildingBrothel::Fields(engine::FieldVisitor& v) {
  BuildingBaseFields(v);
  v.Field("brothelConfig", brothelConfig);
  v.Field("brothelSettings", brothelSettings);
  v.Field("earnedCoinsUITemplate", earnedCoinsUITemplate);
  v.Field("coinUIPoint", coinUIPoint);
  v.Field("timerId", timerId);
}

// Load's result is dereferenced at once, so brothelConfig has to name a table that loads.
const BrothelConfig& BuildingBrothel::Config() const {
  return *TableLoader::Load<BrothelConfig>(brothelConfig);
}

// ----------------------------------------------------------------------------- values

float BuildingBrothel::Income() const {
  // Gold per minute: a row of 60 with a multiplier of 2 gives 120. Callers divide by 60 for
  // seconds.
  const IncomeByLevels* row = Clamped(Config().incomeByLevel, GameData::BrothelIncomeLevel());
  return row ? IncomeMultiplier() * static_cast<float>(row->incomeValuePerMin) : 0.0f;
}

float BuildingBrothel::Capacity() const {
  const CapacityByLevel* row = Clamped(Config().capacityByLevel, GameData::BrothelCapacityLevel());
  return row ? CapacityMultiplier() * static_cast<float>(row->capacityValue) : 0.0f;
}

int BuildingBrothel::IncomePrice() const {
  const IncomeByLevels* row = Clamped(Config().incomeByLevel, GameData::BrothelIncomeLevel());
  GameData* data = GameData::Instance();
  // The income price follows the capacity price multiplier (0 reads as 1).
  const float p = data ? data->BrothelIncomePriceMuiltiplier() : 1.0f;
  // Rounded down to whole gold: 25 at a factor of 1.5 is 37.5 and costs 37.
  return row ? static_cast<int>(std::floor(p * static_cast<float>(row->incomeUpgradePrice))) : 0;
}

int BuildingBrothel::CapacityPrice() const {
  const CapacityByLevel* row = Clamped(Config().capacityByLevel, GameData::BrothelCapacityLevel());
  return row ? static_cast<int>(
                   std::floor(CapacityMultiplier() * static_cast<float>(row->capacityUpgradePrice)))
             : 0;
}

float BuildingBrothel::IncomeNextLevel() const {
  // At the last level the clamp returns the same row, so the next value equals the current one.
  const IncomeByLevels* row = Clamped(Config().incomeByLevel, GameData::BrothelIncomeLevel() + 1);
  return row ? IncomeMultiplier() * static_cast<float>(row->incomeValuePerMin) : 0.0f;
}

float BuildingBrothel::CapacityNextLevel() const {
  const CapacityByLevel* row =
      Clamped(Config().capacityByLevel, GameData::BrothelCapacityLevel() + 1);
  return row ? CapacityMultiplier() * static_cast<float>(row->capacityValue) : 0.0f;
}

int BuildingBrothel::IncomeLastLevel() const {
  // An index, not a count: 5 rows give 4, and an empty table gives -1.
  return static_cast<int>(Config().incomeByLevel.size()) - 1;
}

int BuildingBrothel::CapasityLastLevel() const {
  return static_cast<int>(Config().capacityByLevel.size()) - 1;
}

int BuildingBrothel::CurrentGoldCoun() const {
  return GameData::BrothelCurrentCoins();
}

// ----------------------------------------------------------------------------- lifecycle

void BuildingBrothel::Awake() {
  BuildingBase::Awake();
  nameBuilding = Vorlane::getLocalizedString("building_name_brothel");
  // Read with the scene rather than at the first upgrade, so that purchase does not parse it.
  Config();
  // Comes after the base Awake, which makes the panel that CheckBrothelProperty prices. Offline
  // gold is credited first, so the counter refresh that follows already shows it.
  CheckStartGame();
  CheckBrothelProperty();
  CheckLastLevel();
}

void BuildingBrothel::OnDestroy() {
  // GameData may have flushed the store already when the scene goes down.
  SaveLastSeen();
  runtime().Prefs().Flush();
  if (BrothelEarnedCoinsUI* counter = earnedCoinsUI.Get()) scene().Destroy(counter->gameObject());
  BuildingBase::OnDestroy();
}

void BuildingBrothel::OnApplicationPause(bool paused) {
  // Leaving only stamps the time; the gold for the absence is worked out on return.
  if (paused)
    SaveLastSeen();
  else
    CheckOffline();
}

void BuildingBrothel::Update() {
  GenerateGold();
}

bool BuildingBrothel::IsLastLevel() const {
  // Counted over brothelSettings, since the brothel's looks come from those rows: with 2 rows,
  // level 1 is the last.
  return static_cast<int>(brothelSettings.size()) == BuildingLevel() + 1;
}

const BrothelSettings* BuildingBrothel::SettingsRow() const {
  return Clamped(brothelSettings, BuildingLevel());
}

void BuildingBrothel::CheckBrothelProperty() {
  if (const BrothelSettings* row = SettingsRow()) {
    SetBuildPrice(row->buildPrice);
    ReplaceVisual(row->Visual);
  }
  // Building is a one-time purchase here, so the panel's button goes once level 1 is reached.
  if (BuildingLevel() >= 1)
    if (BuildingUI* ui = buildingUI.Get()) ui->DropUpgradeButton();
  // Previous and current count are the same, so this shows the stored gold without a gain.
  UpdateEarnedCoinsUI(CurrentGoldCoun());
}

// ----------------------------------------------------------------------------- income

void BuildingBrothel::GenerateGold() {
  if (BuildingLevel() == 0) return;
  const float capacity = Capacity();
  // At capacity both the timer and the fraction stand still until gold is collected.
  if (static_cast<float>(CurrentGoldCoun()) >= capacity) return;
  timer += runtime().Clock().DeltaTime();
  if (timer < 1.0f) return;
  // One second's share. At 90 gold a minute that is 1.5: the first tick stores 1 and keeps 0.5,
  // the next reaches 2.0 and stores 2.
  partCoin += Income() / 60.0f;
  if (partCoin >= 1.0f) {
    const float whole = std::trunc(partCoin);
    const float sum = std::min(static_cast<float>(CurrentGoldCoun()) + whole, capacity);
    UpdateEarnedCoins(static_cast<int>(std::nearbyint(sum)));
    // Only the whole part is taken off; dropping the fraction would leave incomes under 60 a
    // minute earning nothing.
    partCoin -= whole;
  }
  timer = 0.0f;  // the overshoot past one second is dropped
}

void BuildingBrothel::UpdateEarnedCoins(int count) {
  // Read before the store is overwritten, because the counter needs the old count as its starting
  // point.
  const int previous = CurrentGoldCoun();
  GameData::SetBrothelCurrentCoins(count);
  if (BuildingLevel() >= 1) UpdateEarnedCoinsUI(previous);
}

void BuildingBrothel::UpdateEarnedCoinsUI(int prevCount) {
  if (BuildingLevel() < 1) return;
  // The counter is made on first need, so an unbuilt brothel has none.
  if (!earnedCoinsUI && earnedCoinsUITemplate) {
    if (engine::GameObject* made =
            scene().Instantiate(*earnedCoinsUITemplate.Get(), MainCanvas())) {
      earnedCoinsUI = made->GetComponent<BrothelEarnedCoinsUI>();
      if (BrothelEarnedCoinsUI* counter = earnedCoinsUI.Get())
        counter->SetWorldPoint(coinUIPoint ? coinUIPoint.Get() : &gameObject());
    }
  }
  if (BrothelEarnedCoinsUI* counter = earnedCoinsUI.Get())
    counter->IncrementCount(prevCount, CurrentGoldCoun(), static_cast<int>(std::trunc(Capacity())));
}

// Marks the moment the stock was last emptied or set. CheckOffline does not pay for time before
// it.
void BuildingBrothel::SaveTakenDate() {
  GameData::SetTime(timerId, runtime().Device().Now());
}

void BuildingBrothel::SaveLastSeen() {
  if (engine::Runtime* rt = engine::Runtime::CurrentOrNull())
    GameData::SetTime(LastSeenId(), rt->Device().Now());
}

void BuildingBrothel::CheckStartGame() {
  // A new game has no absence to pay for, so it only gets its first collect time.
  if (GameData::IsNewGame())
    SaveTakenDate();
  else
    CheckOffline();
}

void BuildingBrothel::CheckOffline() {
  // Gold earned while the game ran is already waiting, so only the time since the game was last
  // seen (or since the last collect, whichever is later) is credited. A clock set back pays none.
  if (BuildingLevel() < 1) return;
  const engine::DateTime now = runtime().Device().Now();
  const engine::DateTime taken = GameData::GetTime(timerId);
  const engine::DateTime seen = GameData::GetTime(LastSeenId());
  // Example: collected at 10:00, last seen at 10:20 and back at 10:30 pays 10 minutes, as the 20
  // before were earned live.
  const engine::DateTime from = seen > taken ? seen : taken;
  const double seconds = std::max(0.0, (now - from).TotalSeconds());
  // Stamped after the old time was read and before any return below, so the same stretch is not
  // paid twice.
  SaveLastSeen();
  if (seconds <= 0.0) return;
  const double earned = static_cast<double>(Income()) / 60.0 * seconds;
  // Capped at capacity: 500 waiting plus 600 earned with room for 1000 gives 1000.
  const double sum =
      std::min(static_cast<double>(CurrentGoldCoun()) + earned, static_cast<double>(Capacity()));
  // The larger value wins, so gold already above the capacity is not cut.
  const int stored =
      static_cast<int>(std::nearbyint(std::max(sum, static_cast<double>(CurrentGoldCoun()))));
  if (stored != CurrentGoldCoun()) UpdateEarnedCoins(stored);
}

void BuildingBrothel::Percent() {
  // The starting gold is a share of the current capacity: 25 percent of 200 is 50.
  StartGold = Capacity() * static_cast<float>(Config().startingValuesInBrothelInPercent) / 100.0f;
}

void BuildingBrothel::UpgradeCustom() {
  Percent();
  // Replaces the waiting count instead of adding to it. The new level is already stored, so the
  // counter appears with this call.
  UpdateEarnedCoins(static_cast<int>(std::trunc(StartGold)));
  // CheckOffline skips an unbuilt brothel, so both times are set now and income counts from the
  // build onward.
  SaveTakenDate();
  SaveLastSeen();
  CheckBrothelProperty();
  CheckLastLevel();
  if (BuildingUI* ui = buildingUI.Get()) ui->Hide();
  if (UIManager* manager = UIManager::Find())
    if (engine::GameObject* window = manager->brothelWindow.Get()) window->SetActive(true);
  UpdateEarnedCoinsUI(CurrentGoldCoun());
}

void BuildingBrothel::Collect(bool doubled) {
  const int waiting = CurrentGoldCoun();
  // With nothing waiting the stored times and the timer stay untouched.
  if (waiting == 0) return;
  const int paid = doubled ? waiting * 2 : waiting;
  if (Wallet* wallet = Wallet::Instance()) wallet->Increase(Currency::Gold, paid, "brothel", false);
  // The counter gets the paid amount, so 40 doubled flies as 80. Without a counter the top panel
  // is told directly.
  if (BrothelEarnedCoinsUI* counter = earnedCoinsUI.Get())
    counter->CoinsFlyToUi(paid);
  else
    TopPanel::OnCurrencyFinalizeCount.Raise(Currency::Gold);
  UpdateEarnedCoins(0);
  // The second starts afresh, but the fraction in partCoin carries over to the next stock.
  timer = 0.0f;
  SaveTakenDate();
  SaveLastSeen();
}

}  // namespace game
