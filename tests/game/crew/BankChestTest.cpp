// The bank: weighted draws, the buying screen's offers, paying and collecting, the HUD counter
// and the one-time tutorial arrow.

#include <map>

#include "engine/content/ContentLoader.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiSystem.h"
#include "game/crew/BankChooseChestPopup.h"
#include "game/crew/BankOffer.h"
#include "game/crew/BankOpenChestPopup.h"
#include "game/crew/ButtonChest.h"
#include "tests/game/crew/CrewFixture.h"

namespace game::testing {
namespace {

// Supplies a small price list with round numbers, a way to put a screen template on a canvas, and
// short readers for labels and visibility.
class Bank : public CrewFixture {
 protected:
  // One chest type at 10 keys or 50 crystals; the golden chest at 30 keys only.
  static BankChestConfigData Prices() {
    BankChestConfigData data;
    BankChestData chest;
    chest.bankChestType = BankChestType::Chest;
    chest.chestPrice = {ChestPrice{Currency::Key, 10}, ChestPrice{Currency::Crystal, 50}};
    // The weights add up to 100, so the draws 0 to 49, 50 to 79, 80 to 94 and 95 to 99 give the
    // rarities 0 to 3.
    chest.raresProbability = {50, 30, 15, 5};
    chest.characterProbability = {CharacterProbability{"redbeard", 1},
                                  CharacterProbability{"tar_tom", 3}};
    // Copies the weights and the characters and then replaces type and prices, so the two chests
    // differ in nothing else.
    BankChestData golden = chest;
    golden.bankChestType = BankChestType::SuperChest;
    golden.chestPrice = {ChestPrice{Currency::Key, 30}};
    data.bankChestData = {chest, golden};
    return data;
  }

  // Makes a new canvas, places the named template under it and returns the T on the template's
  // root object. The scene owns the result. The template must exist and carry a T there, since
  // neither is checked.
  template <class T>
  T& Popup(const char* name) {
    engine::GameObject& canvas = scene().CreateObject("Canvas");
    canvas.AddComponent<engine::Canvas>();
    auto tmpl = rt().Content().LoadTemplate(name);
    engine::GameObject* object = scene().Instantiate(*tmpl, &canvas.transform());
    // Switched on explicitly, so the test doesn't depend on the active state saved in the
    // template.
    object->SetActive(true);
    return *object->GetComponent<T>();
  }

  static std::string Label(const engine::Ref<engine::Text>& text) { return text->GetText(); }
  // Looks at the object's own flag and not at its parents. A missing component counts as not
  // shown.
  static bool Shown(const engine::Component* c) { return c && c->gameObject().ActiveSelf(); }
};

TEST_F(Bank, RarityDrawsWalkTheRunningSumOfTheWeights) {
  const BankChestConfig& config = UseChests(Prices());
  struct Case {
    int r;
    int rare;
  };
  // Takes both sides of each border. A draw of 79 is still below 50 + 30 = 80 and gives rarity 1;
  // 80 is not, so the walk goes on to 80 + 15 = 95 and gives 2.
  for (const Case c : {Case{0, 0}, Case{49, 0}, Case{50, 1}, Case{79, 1}, Case{80, 2}, Case{94, 2},
                       Case{95, 3}, Case{99, 3}}) {
    SCOPED_TRACE(c.r);
    EXPECT_EQ(config.RareForDraw(BankChestType::Chest, c.r), c.rare);
  }
  // The weights 1 and 3 make a total of 4: draw 0 belongs to the first pirate, 1 to 3 to the
  // second.
  EXPECT_EQ(config.CharacterForDraw(BankChestType::Chest, 0), "redbeard");
  EXPECT_EQ(config.CharacterForDraw(BankChestType::Chest, 1), "tar_tom");
  // An empty list and a list of zeros have nothing to pick, which is answered by -1 and not by an
  // index.
  EXPECT_EQ(BankChestConfig::PickByWeight({}, 0), -1);
  EXPECT_EQ(BankChestConfig::PickByWeight({0, 0}, 0), -1);
  EXPECT_EQ(config.GetPrice(BankChestType::SuperChest, Currency::Crystal), -1);
  // The chests cost 10 and 30 keys. A currency that buys no chest gives -1, so a caller must check
  // for it before comparing with a balance.
  EXPECT_EQ(config.GetCheapestPrice(Currency::Key), 10);
  EXPECT_EQ(config.GetCheapestPrice(Currency::Rum), -1);
}

TEST_F(Bank, TheShippedChestsDrawEveryRarityAndCharacterByTheirWeights) {
  // UseChests isn't called here, so the services bring the shipped configuration.
  MakeServices();
  CrewManager& crew = *crew_;
  const BankChestConfig& config = crew.BankChests();
  for (BankChestType type : {BankChestType::Chest, BankChestType::SuperChest}) {
    SCOPED_TRACE(std::string(engine::EnumToName(type)));
    ASSERT_TRUE(config.CanDraw(type, crew.Characters()));
    const std::vector<int>& weights = *config.GetRareProbability(type);
    std::vector<int> rares(weights.size(), 0);
    std::map<std::string, int> characters;
    // For a share of one half the standard deviation over 4000 draws is about 0.008, so the rarity
    // margin of 0.03 is nearly four of them. Fewer draws would need wider margins to keep the test
    // steady.
    constexpr int kDraws = 4000;
    for (int i = 0; i < kDraws; ++i) {
      // The draw must not be negative here: -1 would turn into a huge index after the cast.
      ++rares[static_cast<size_t>(config.GetRandomRare(type))];
      ++characters[config.GetRandomCharacter(type)];
    }
    // Weights are compared as shares of their total, so the shipped ones needn't add up to 100.
    const int total = config.RareWeightTotal(type);
    for (size_t r = 0; r < weights.size(); ++r)
      EXPECT_NEAR(static_cast<double>(rares[r]) / kDraws, static_cast<double>(weights[r]) / total,
                  0.03)
          << "rarity " << r;
    // Kept as a double, since dividing the weight by an integer total would cut the share down to
    // 0.
    const double characterTotal = config.CharacterWeightTotal(type);
    for (const CharacterProbability& entry : *config.GetCharacterProbability(type))
      EXPECT_NEAR(static_cast<double>(characters[entry.characterId]) / kDraws,
                  entry.probability / characterTotal, 0.02)
          << entry.characterId;
  }
}

TEST_F(Bank, TheOfferIsInKeysUnlessKeysBuyNoChest) {
  const BankChestConfig& config = UseChests(Prices());
  struct Case {
    int keys, crystals;
    Currency currency;
    int available, chosen;
  };
  // Chests cost 10 keys or 50 crystals. 250 keys pay for 25 chests, but the offer starts with 10
  // chosen. 5 keys buy none, so 120 crystals are used and give 2. In the last case 500 crystals
  // would buy 10 chests, yet a single chest in keys still decides for keys.
  const Case cases[] = {
      {25, 0, Currency::Key, 2, 2},      {250, 0, Currency::Key, 25, 10},
      {5, 120, Currency::Crystal, 2, 2}, {9, 49, Currency::Crystal, 0, 0},
      {10, 500, Currency::Key, 1, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.keys) + " keys, " + std::to_string(c.crystals) + " crystals");
    const BankOffer offer = BankOffer::Make(config, BankChestType::Chest, c.keys, c.crystals);
    EXPECT_EQ(offer.currency, c.currency);
    EXPECT_EQ(offer.availableQuantity, c.available);
    EXPECT_EQ(offer.chosenQuantity, c.chosen);
  }
  // No crystal price: nothing available, price -1.
  const BankOffer none = BankOffer::Make(config, BankChestType::SuperChest, 5, 1000);
  // 5 keys don't reach the price of 30, so the offer turns to crystals, for which this chest has
  // no price. The -1 must not be used as a divisor or a cost.
  EXPECT_EQ(none.unitPrice, -1);
  EXPECT_EQ(none.availableQuantity, 0);
}

TEST_F(Bank, TheBuyingScreenShowsTheChoicesOfItsOffer) {
  UseChests(Prices());
  MakeServices();
  Frames(1);
  // The quantity is put directly after this text, so the space at its end is needed for "Open X2".
  // In the next one {0} is replaced by the number of keys.
  kit().SetText("bank_open_chest_popup_open", "Open ");
  kit().SetText("bank_open_chest_popup_keys", "Your keys: {0}");
  auto& popup = Popup<BankOpenChestPopup>("crew/popups/bank_open_chest_popup");

  wallet().Increase(Currency::Key, 25, "test", false);
  // Init works out the offer from the current balances and is called again after each change of
  // the wallet. 25 keys allow 2 chests for 2 * 10 = 20.
  popup.Init(BankChestType::Chest);
  EXPECT_TRUE(Shown(popup.severalButton.Get()));
  EXPECT_FALSE(Shown(popup.tenToggle.Get()));
  EXPECT_EQ(Label(popup.severalLabel), "Open X2");
  EXPECT_EQ(Label(popup.severalPriceText), "20");

  // 25 + 225 = 250 keys allow 25 chests. More than ten makes the choice between ten and the
  // maximum appear, with ten selected.
  wallet().Increase(Currency::Key, 225, "test", false);
  popup.Init(BankChestType::Chest);
  EXPECT_TRUE(Shown(popup.tenToggle.Get()) && Shown(popup.maxToggle.Get()));
  EXPECT_TRUE(popup.tenToggle->IsOn());
  EXPECT_EQ(Label(popup.severalLabel), "Open X10");
  // A real click through the UI system, so the toggle's connection to the offer is tested along
  // with the new label and price.
  ASSERT_TRUE(rt().Service<engine::UiSystem>().Click(*popup.maxToggle));
  EXPECT_EQ(popup.offer.chosenQuantity, 25);
  EXPECT_EQ(Label(popup.severalLabel), "Open X25");
  EXPECT_EQ(Label(popup.severalPriceText), "250");

  // Leaves 250 - 245 = 5 keys, too few for a chest, so the offer changes to the 120 crystals.
  wallet().Decrease(Currency::Key, 245, "test", false);
  wallet().Increase(Currency::Crystal, 120, "test", false);
  popup.Init(BankChestType::Chest);
  EXPECT_EQ(popup.offer.currency, Currency::Crystal);
  EXPECT_EQ(Label(popup.singlePriceText), "50");
  EXPECT_EQ(Label(popup.keyBalanceText), "Your keys: 5");  // always the key balance
}

TEST_F(Bank, OpeningPaysOnceAndCollectsEveryDrawnPirate) {
  UseChests(Prices());
  CrewManager& crew = MakeServices();
  Frames(1);
  auto& popup = Popup<BankOpenChestPopup>("crew/popups/bank_open_chest_popup");
  wallet().Increase(Currency::Key, 35, "test", false);
  popup.Init(BankChestType::Chest);
  // Forgets the calls made by the setup, so the events counted below come from opening chests.
  kit().ClearCalls();

  ASSERT_TRUE(popup.OpenChests(3));
  // Three chests at 10 keys take 30 of the 35 in one payment, and the event reports that total
  // too.
  EXPECT_EQ(wallet().GetCount(Currency::Key), 5);
  // One pirate is there from the start, as the next test shows, and three were drawn. Repeated
  // characters count as separate items.
  EXPECT_EQ(crew.Items().size(), 4u);
  const VorlaneCall* opened = kit().LastEvent("chest_opened");
  ASSERT_NE(opened, nullptr);
  EXPECT_EQ(opened->args[2], "30");
  EXPECT_EQ(kit().Events("pirate_get").size(), 3u);

  EXPECT_FALSE(popup.OpenChests(1));  // 5 keys do not pay
  EXPECT_EQ(wallet().GetCount(Currency::Key), 5);
  EXPECT_EQ(crew.Items().size(), 4u);
}

TEST_F(Bank, AChestThatCannotYieldAPirateTakesNothing) {
  BankChestConfigData broken = Prices();
  // The price and rarities stay valid; only the character can't be found. 20 keys would pay, so a
  // refusal below can't come from the balance.
  broken.bankChestData[0].characterProbability = {CharacterProbability{"nobody_at_all", 5}};
  UseChests(broken);
  CrewManager& crew = MakeServices();
  Frames(1);
  auto& popup = Popup<BankOpenChestPopup>("crew/popups/bank_open_chest_popup");
  wallet().Increase(Currency::Key, 20, "test", false);
  popup.Init(BankChestType::Chest);
  EXPECT_FALSE(popup.OpenChests(1));
  EXPECT_EQ(wallet().GetCount(Currency::Key), 20);
  // Still the one pirate from the start, so neither the keys nor the crew changed.
  EXPECT_EQ(crew.Items().size(), 1u);
}

TEST_F(Bank, TheHudCounterShowsNinePlusFromTenKeys) {
  for (const auto& [keys, text] :
       std::vector<std::pair<int, std::string>>{{0, "0"}, {9, "9"}, {10, "9+"}, {250, "9+"}})
    EXPECT_EQ(ButtonChest::CounterText(keys), text) << keys;
}

TEST_F(Bank, OpeningTheBankWhileTheArrowShowsHidesItForGood) {
  UseChests(Prices());
  MakeServices();
  auto& state = Popup<ButtonChest>("crew/bank_button_state");
  auto& choose = Popup<BankChooseChestPopup>("crew/popups/bank_choose_chest_popup");
  // Popup switches the screen on, so it is switched off again before the first frame. Activating
  // it further down then stands for the player opening the bank.
  choose.gameObject().SetActive(false);
  Frames(1);
  EXPECT_FALSE(state.arrow->ActiveSelf());
  // 50 crystals are exactly the price of one chest. No frame runs before the checks, so the button
  // has to react to the wallet's change itself.
  wallet().Increase(Currency::Crystal, 50, "test", false);  // crystals pay the cheapest chest
  EXPECT_TRUE(state.arrow->ActiveSelf());
  EXPECT_FALSE(state.indicator->ActiveSelf());  // the marker counts keys only
  wallet().Increase(Currency::Key, 10, "test", false);
  EXPECT_TRUE(state.indicator->ActiveSelf());
  EXPECT_EQ(state.keyCounter->GetText(), "9+");

  choose.gameObject().SetActive(true);
  EXPECT_FALSE(state.arrow->ActiveSelf());
  // The stored flag is what keeps the arrow hidden in later sessions.
  EXPECT_EQ(prefs().GetInt("tutor_bank_chest_button_arrow"), 1);

  // After a restart the arrow stays hidden although the chest is still affordable.
  MakeRuntime();
  // Set by hand to give the new runtime the value that the earlier session saved.
  prefs().SetInt("tutor_bank_chest_button_arrow", 1);
  UseChests(Prices());
  MakeServices();
  wallet().Increase(Currency::Key, 40, "test", false);
  auto& again = Popup<ButtonChest>("crew/bank_button_state");
  Frames(1);
  // One more key after the button exists makes it update with 41 keys, enough for a chest. The
  // arrow must stay hidden through that update, not just at the start.
  wallet().Increase(Currency::Key, 1, "test", false);
  EXPECT_FALSE(again.arrow->ActiveSelf());
}

}  // namespace
}  // namespace game::testing
