// The crew and bank screens inside the HUD as the island scenes place it: opened from the bottom
// panel, the roster drawn in its scroll view, a member opened, levelled with rum and equipped,
// chests bought and shown.

#include <span>

#include "engine/content/ContentLoader.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "game/crew/AddedStatsCell.h"
#include "game/crew/BankOpenChestCompletePopup.h"
#include "game/crew/BankOpenChestPopup.h"
#include "game/crew/ButtonChest.h"
#include "game/crew/CrewMemberCell.h"
#include "game/crew/CrewMemberUpgradePopup.h"
#include "game/crew/CrewPopup.h"
#include "game/crew/EquppedSlotController.h"
#include "game/crew/SpecialSkillCell.h"
#include "game/ui/UIManager.h"
#include "tests/game/crew/CrewFixture.h"

namespace game::testing {
namespace {

// The placed object is named HUD, and the path helpers below put "HUD/" in front of each path they
// are given.
constexpr const char* kPlacedHud = R"({"objects": [
  {"id": 500, "name": "HUD", "template": "ui/hud_canvas"}
]})";

// Adds the HUD to the crew fixture. A test first installs the tables it needs, then calls Boot
// once, and only after that looks up popups or clicks, since hud_ and the services do not exist
// before.
class CrewScreens : public CrewFixture {
 protected:
  // The roster has to be in the store before MakeServices creates the crew manager. With an empty
  // argument neither the roster nor the flag is written, so the test begins with the starting
  // gift; a given roster also sets the flag, so the crew is exactly the one listed.
  void Boot(const std::string& roster = {}) {
    if (!roster.empty()) {
      prefs().SetString("crew_member_list_data", roster);
      prefs().SetInt("IsCrewMembersDefaultAdded", 1);
    }
    MakeServices();
    hud_ = rt().Content().BuildFromText(kPlacedHud, "island.json", scene());
    // A failed assertion in a helper leaves only the helper, so the test body would still run on
    // after Boot.
    ASSERT_NE(hud_, nullptr);
    ASSERT_EQ(rt().Content().Reports(), std::vector<std::string>{});
    Frames(1);
  }
  engine::UiSystem& ui() { return rt().Service<engine::UiSystem>(); }
  engine::GameObject* Find(const std::string& path) { return scene().Find("HUD/" + path); }
  bool Click(const std::string& path) { return ui().ClickPath("HUD/" + path); }
  // Takes a pointer to one of UIManager's popup members, such as &UIManager::crewPopup, and
  // returns the component T of the object it refers to. An empty reference gives null. The popup
  // may be inactive, so it can be fetched before it is opened.
  template <class T>
  T* PopupOf(engine::Ref<engine::GameObject> UIManager::*slot) {
    engine::GameObject* object = (UIManager::Find()->*slot).Get();
    return object ? object->GetComponent<T>() : nullptr;
  }
  // The level comes before the rarity here, and the id is pasted in unescaped.
  static std::string Entry(std::string_view id, int level, int rare, int profession,
                           bool equipped) {
    return "{\"nameCrewsMember\": \"" + std::string(id) +
           "\", \"level\": " + std::to_string(level) + ", \"rare\": " + std::to_string(rare) +
           ", \"profession\": " + std::to_string(profession) +
           ", \"isEquippedData\": " + (equipped ? "true" : "false") + "}";
  }

  engine::GameObject* hud_ = nullptr;
};

// Ends in a slash so that a tab's name, such as "Crew" or "Bank", can be appended directly.
constexpr const char* kTabs = "Canvas/Screens/BottomCanvas/BottomPanel/";

TEST_F(CrewScreens, TheCrewTabOpensTheCrewScreenWithSlotsRosterAndTotals) {
  std::string roster = "[" + Entry("tar_tom", 2, 1, 3, true);
  // Twelve unequipped captains with levels 0 to 2 and rarities 0 to 4, enough to overflow the view
  // and to give the sorting something to do.
  for (int i = 0; i < 12; ++i) roster += "," + Entry("redbeard", i % 3, i % 5, 0, false);
  Boot(roster + "]");
  auto* popup = PopupOf<CrewPopup>(&UIManager::crewPopup);
  ASSERT_NE(popup, nullptr);
  EXPECT_FALSE(popup->gameObject().ActiveSelf());

  ASSERT_TRUE(Click(std::string(kTabs) + "Crew"));
  ASSERT_TRUE(popup->gameObject().ActiveSelf());

  // The carpenter sits in its slot, the twelve captains fill the roster's scroll view.
  EquppedSlotController* carpenter = popup->slotControllers[3].Get();
  // The slot controllers are indexed by profession, so 3 holds the carpenter and 0, the captain's
  // slot, is empty and hides its card.
  ASSERT_TRUE(carpenter->Cell->gameObject().ActiveSelf());
  EXPECT_EQ(carpenter->Cell->cellData.nameCrewsMember, "tar_tom");
  EXPECT_FALSE(popup->slotControllers[0]->Cell->gameObject().ActiveSelf());
  const std::vector<CrewMemberCell*> cells = popup->RosterCells();
  ASSERT_EQ(cells.size(), 12u);
  EXPECT_GE(cells.front()->cellData.rare, cells.back()->cellData.rare);
  EXPECT_TRUE(cells.front()->tutorialIndicator->ActiveSelf());  // no captain equipped
  // The scroll component sits on the parent of the content object, not on the content itself.
  auto* scroll =
      popup->rosterContent->transform().Parent()->gameObject().GetComponent<engine::ScrollRect>();
  ASSERT_NE(scroll, nullptr);
  EXPECT_GT(scroll->HiddenSize().y, 0.0f);  // three rows of four do not fit: it scrolls

  // The ship totals show the crew's share of health.
  const AddedStatsCell* health = popup->addedStats[0].Get();
  // Checked first, so that the text comparison below cannot pass on a bonus of zero.
  EXPECT_GT(health_->addedHealth, 0);
  EXPECT_EQ(health->addedValue->GetText(),
            "+" + std::to_string(health_->GetCharacterHp() - health_->maxHealth));
}

TEST_F(CrewScreens, AMemberIsLevelledWithRumAndEquippedFromItsScreen) {
  Boot("[" + Entry("tar_tom", 0, 0, 3, true) + "," + Entry("powder_pete", 0, 2, 2, false) + "]");
  ASSERT_TRUE(Click(std::string(kTabs) + "Crew"));
  auto* popup = PopupOf<CrewPopup>(&UIManager::crewPopup);
  auto* member = PopupOf<CrewMemberUpgradePopup>(&UIManager::crewMemberUpgradePopup);
  ASSERT_EQ(popup->RosterCells().size(), 1u);
  ASSERT_TRUE(ui().Click(*popup->RosterCells().front()->button));
  ASSERT_TRUE(member->gameObject().ActiveSelf());
  // The button shows the key itself because this test gives the kit no text for it.
  EXPECT_EQ(member->upgradeButtonText->GetText(), "crew_upgrade_popup_upgrade");
  EXPECT_EQ(member->priceText->GetText(), "10");

  int upgrades = 0;
  engine::Subscription counted(CrewMemberUpgradePopup::OnCharacterUpgraded, [&] { ++upgrades; });
  // The click itself succeeds, as the button can be pressed without rum; only the upgrade count
  // shows that nothing was bought.
  ASSERT_TRUE(ui().Click(*member->upgradeButton));  // no rum yet
  EXPECT_EQ(upgrades, 0);
  // Exactly the price, so one upgrade must leave the wallet at 0.
  wallet().Increase(Currency::Rum, 10, "test", false);
  ASSERT_TRUE(ui().Click(*member->upgradeButton));
  EXPECT_EQ(upgrades, 1);
  EXPECT_EQ(wallet().GetCount(Currency::Rum), 0);
  // Levels are stored from zero and shown from one, so the stored level 1 reads as 2.
  EXPECT_EQ(member->levelText->GetText(), "crew_upgrade_popup_level : 2");

  // A cannoneer has no health or repair: those rows hide and damage takes the first place.
  EXPECT_FALSE(member->statRows[0]->gameObject().ActiveSelf());
  ASSERT_TRUE(member->statRows[1]->gameObject().ActiveSelf());
  EXPECT_FLOAT_EQ(member->statRows[1]->GetComponent<engine::RectTransform>()->anchoredPosition.y,
                  -760.0f);

  // Read after the upgrade but before equipping, so the rise below comes from filling the slot and
  // not from the level.
  const int damageBefore = shooting_->addedDamage;
  ASSERT_TRUE(ui().Click(*member->equipButton));
  EXPECT_FALSE(member->gameObject().ActiveSelf());
  EXPECT_GT(shooting_->addedDamage, damageBefore);
  EXPECT_EQ(popup->slotControllers[2]->Cell->cellData.nameCrewsMember, "powder_pete");
  // The roster view lists unequipped members only. Of the two pirates one was already in a slot
  // and the other has just joined it, so nothing is left to list.
  EXPECT_TRUE(popup->RosterCells().empty());

  // From the slot card the same screen unequips.
  ASSERT_TRUE(ui().Click(*popup->slotControllers[2]->Cell->button));
  EXPECT_EQ(member->equipButtonText->GetText(), "crew_upgrade_popup_unequip");
  ASSERT_TRUE(ui().Click(*member->equipButton));
  // Unequipping must take back exactly what equipping added, with no remainder left on the ship.
  EXPECT_EQ(shooting_->addedDamage, damageBefore);
  EXPECT_EQ(popup->RosterCells().size(), 1u);
}

TEST_F(CrewScreens, AtTheLastLevelThePriceGoesAndATapOnlyWarns) {
  CharacterSkillsConfigData table;
  // One price and two skill rows: the step from level 0 to 1 costs 10, and level 1 is the last.
  // The stored carpenter is already at level 1.
  table.price = {10};
  table.carpenterSkills.resize(1);
  table.carpenterSkills[0].baseSkills = {Skills{0, 10, 1}, Skills{0, 10, 2}};
  // Installed before Boot, so that the small table is in place when the crew manager is created.
  UseSkills(table);
  Boot("[" + Entry("tar_tom", 1, 0, 3, true) + "]");
  // Far more rum than any step costs, so the refused upgrade cannot be blamed on an empty wallet.
  wallet().Increase(Currency::Rum, 100, "test", false);
  ASSERT_TRUE(Click(std::string(kTabs) + "Crew"));
  auto* popup = PopupOf<CrewPopup>(&UIManager::crewPopup);
  auto* member = PopupOf<CrewMemberUpgradePopup>(&UIManager::crewMemberUpgradePopup);
  EXPECT_TRUE(popup->slotControllers[3]->Cell->tutorialUpgradeIndicator->ActiveSelf());
  ASSERT_TRUE(ui().Click(*popup->slotControllers[3]->Cell->button));
  EXPECT_EQ(member->upgradeButtonText->GetText(), "crew_upgrade_popup_max_level");
  EXPECT_FALSE(member->priceText->gameObject().ActiveSelf());
  // The health row repeats its value: no gain shown.
  EXPECT_EQ(member->statRows[0]->addedValue->GetText(), "crew_upgrade_popup_max_level");
  ASSERT_TRUE(ui().Click(*member->upgradeButton));
  // Both the wallet and the level must stay as they were, since a tap that took rum without
  // raising the level would be just as wrong.
  EXPECT_EQ(wallet().GetCount(Currency::Rum), 100);
  EXPECT_EQ(crew_->Items().front().level, 1);
}

TEST_F(CrewScreens, ASkillsDescriptionOpensOnATapAndClosesOnTheNextPress) {
  // Two skills on one pirate give two cells, which the test needs to show that opening one bubble
  // closes the other.
  UseCharacters({Character("gunner", ProfessionType::Cannoneer,
                           {SpecialSkillType::CritChanceBonus, SpecialSkillType::ShootCooldown})});
  Boot("[" + Entry("gunner", 0, 1, 2, true) + "]");
  kit().SetText("ship_passive_abilities_critchancebonus_description", "+{0}% crit");
  ASSERT_TRUE(Click(std::string(kTabs) + "Crew"));
  auto* popup = PopupOf<CrewPopup>(&UIManager::crewPopup);
  std::vector<SpecialSkillCell*> cells;
  // Inactive children are skipped, so only the cells on show are counted and cells[0] is the first
  // visible one.
  for (engine::Transform* child : popup->skillsContent->transform().Children())
    if (auto* cell = child->gameObject().GetComponent<SpecialSkillCell>())
      if (child->gameObject().ActiveSelf()) cells.push_back(cell);
  ASSERT_EQ(cells.size(), 2u);
  // The placeholder {0} is filled with the skill's modifier at rarity 1, the rarity the gunner was
  // stored with.
  EXPECT_EQ(cells[0]->Description(),
            "+" +
                std::to_string(crew_->Skills()
                                   .GetSpecialSkillModifier(SpecialSkillType::CritChanceBonus, 1)
                                   ->modifier) +
                "% crit");
  EXPECT_FALSE(cells[0]->descriptionBubble->ActiveSelf());

  ASSERT_TRUE(ui().Click(*cells[0]->button));
  EXPECT_TRUE(cells[0]->descriptionBubble->ActiveSelf());
  ASSERT_TRUE(ui().Click(*cells[1]->button));
  EXPECT_FALSE(cells[0]->descriptionBubble->ActiveSelf());
  EXPECT_TRUE(cells[1]->descriptionBubble->ActiveSelf());

  // This press goes in through Input near a corner and not through a button's click, so a frame
  // has to run before the open bubble can react to it.
  const engine::TouchPoint finger{1, {10.0f, 10.0f}};
  rt().Service<engine::Input>().SetTouches(std::span<const engine::TouchPoint>(&finger, 1));
  Frames(1);
  EXPECT_FALSE(cells[1]->descriptionBubble->ActiveSelf());
}

TEST_F(CrewScreens, TheBankTabSellsChestsAndShowsTheNewPirates) {
  // No roster is given, so the starting carpenter is the only member before the purchase.
  Boot();
  // The purchase below takes 40 keys for four chests, 10 each, so 45 keys pay for four and leave
  // 5.
  wallet().Increase(Currency::Key, 45, "test", false);
  ASSERT_TRUE(Click(std::string(kTabs) + "Bank"));
  engine::GameObject* choose = UIManager::Find()->bankChooseChestPopup.Get();
  ASSERT_TRUE(choose->ActiveSelf());
  EXPECT_FALSE(scene().FindObjectOfType<ButtonChest>()->arrow->ActiveSelf());  // dismissed
  // The dismissal is also written to the preferences, not only applied to the arrow on screen.
  EXPECT_EQ(prefs().GetInt("tutor_bank_chest_button_arrow"), 1);

  ASSERT_TRUE(ui().ClickPath("HUD/Canvas/Popups/BankChooseChestPopup/Panel/ButtonChest"));
  auto* buy = PopupOf<BankOpenChestPopup>(&UIManager::bankOpenChestPopup);
  ASSERT_TRUE(buy->gameObject().ActiveSelf());
  EXPECT_EQ(buy->offer.availableQuantity, 4);
  ASSERT_TRUE(ui().Click(*buy->severalButton));
  EXPECT_EQ(wallet().GetCount(Currency::Key), 5);
  // The starting member plus one pirate from each of the four chests.
  EXPECT_EQ(crew_->Items().size(), 5u);
  auto* done = PopupOf<BankOpenChestCompletePopup>(&UIManager::bankOpenChestCompletePopup);
  ASSERT_TRUE(done->gameObject().ActiveSelf());
  EXPECT_FALSE(buy->gameObject().ActiveSelf());
  EXPECT_TRUE(done->listView->ActiveSelf());
  // Only active children are counted, so the number is that of the cards on show, one for each
  // chest opened.
  int cards = 0;
  for (engine::Transform* child : done->listContent->transform().Children())
    if (child->gameObject().ActiveSelf()) ++cards;
  EXPECT_EQ(cards, 4);
  ASSERT_TRUE(ui().Click(*done->closeButton));
  EXPECT_FALSE(done->gameObject().ActiveSelf());
}

}  // namespace
}  // namespace game::testing
