/*
 * Builds the health bar from its template and checks what it shows: hit points and level, pop-up
 * texts with their colours, and the look of each team. The fixture sets health and level before
 * Init, which takes the maximum and the badge from them. Pop-ups are checked through the bar's
 * record of the last text and colour, so each one has to be read before the next is shown.
 */
#include <gtest/gtest.h>

#include "engine/content/ContentLoader.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/ui/HealthBar.h"
#include "game/ui/HealthBarConfig.h"
#include "tests/game/enemies/CombatFixture.h"

namespace game::testing {
namespace {

// Places a bar with 80 hit points at level 4 under the canvas; the tests start from these numbers.
class FloatingBar : public CombatFixture {
 protected:
  void SetUp() override {
    CombatFixture::SetUp();
    MakeWorld();
    engine::GameObject* object =
        scene().Instantiate(*rt().Content().LoadTemplate(kBar), &canvas_->transform());
    bar_ = object->GetComponent<HealthBar>();
    bar_->Health = 80;
    bar_->level = 4;
    bar_->Init();
  }
  HealthBar* bar_ = nullptr;
};

TEST_F(FloatingBar, InitFillsTheSliderAndTheBadgeAndDamageLowersIt) {
  EXPECT_EQ(bar_->MaxHp(), 80.0f);
  EXPECT_EQ(bar_->Hp(), 80.0f);
  EXPECT_EQ(bar_->levelTxt->GetText(), "4");
  // The first argument is the damage to take off and not the new value: 80 - 30 leaves 50.
  bar_->UpdateHp(30.0f, false, 1.0f);
  EXPECT_EQ(bar_->Hp(), 50.0f);
  bar_->RestartHp();
  EXPECT_EQ(bar_->Hp(), 80.0f);
}

TEST_F(FloatingBar, PopUpNumbersTakeTheirTextAndColour) {
  kit().SetText("health_bar_evasion", "Dodged");
  const HealthBarColorByTeam& colours = bar_->Colors();
  struct Case {
    std::function<void()> show;
    std::string text;
    engine::Color color;
  };
  // Whole amounts show no decimals while 12.5 keeps its own, a critical hit adds "!", and loot and
  // gold get a plus sign. The evasion colour comes from a default config, the damage and regen
  // colours from the bar's own team colours.
  const Case cases[] = {
      {[&] { bar_->ShowDamageText(25.0f, false); }, "25", colours.damageText},
      {[&] { bar_->ShowDamageText(25.0f, true); }, "25!", colours.critColor},
      {[&] { bar_->ShowDamageText(12.5f, false); }, "12.5", colours.damageText},
      {[&] { bar_->ShowRegenText(4.0f); }, "4", colours.regenText},
      {[&] { bar_->ShowEvasionText(); }, "Dodged", HealthBarConfig{}.evasionColor},
      {[&] { bar_->ShowLootText(5); }, "+5", engine::Color::White()},
      {[&] { bar_->ShowGoldText(40); }, "+40", engine::Color::White()},
  };
  for (const Case& c : cases) {
    c.show();
    EXPECT_EQ(bar_->LastPopupText(), c.text);
    EXPECT_EQ(bar_->LastPopupColor(), c.color) << c.text;
  }
}

TEST_F(FloatingBar, StatAndBuffTextsReadNameSignAndMagnitude) {
  bar_->shipParametersNames.push_back({ShipParamentersType::Speed, "Speed"});
  bar_->buffNames.push_back({BuffType::Luck, "Luck"});
  // A loss brings its own minus sign and the damage colour; a gain gets a plus sign added.
  bar_->ShowStatText(ShipParamentersType::Speed, -5.0f);
  EXPECT_EQ(bar_->LastPopupText(), "Speed -5");
  EXPECT_EQ(bar_->LastPopupColor(), bar_->Colors().damageText);
  bar_->ShowStatText(ShipParamentersType::Speed, 3.0f);
  EXPECT_EQ(bar_->LastPopupText(), "Speed +3");
  EXPECT_EQ(bar_->LastPopupColor(), engine::Color::White());  // the template's colour
  bar_->ShowStatText(ShipParamentersType::Hold, 2.0f);
  EXPECT_EQ(bar_->LastPopupText(), "+2");  // no name for the stat
  bar_->ShowBuffText(BuffType::Luck, 0.05f);
  EXPECT_EQ(bar_->LastPopupText(), "Luck +0.05");
}

TEST_F(FloatingBar, PopUpsRiseShrinkAndGoAway) {
  bar_->ShowDamageText(7.0f, false);
  engine::GameObject* popup = bar_->ChangeHpIndicator->transform().GetChild(0)
                                  ? &bar_->ChangeHpIndicator->transform().GetChild(0)->gameObject()
                                  : nullptr;
  ASSERT_NE(popup, nullptr);
  // Tracks whether the object still exists; the raw pointer can't be tested once the pop-up has
  // removed itself.
  engine::Ref<engine::GameObject> alive(popup);
  const float y = popup->transform().LocalPosition().y;
  Frames(10);
  ASSERT_TRUE(alive);
  // The pop-up rises 100 units a second, measured over ten steps.
  EXPECT_NEAR(popup->transform().LocalPosition().y - y, 100.0f * 10 * kStep, 0.5f);
  Frames(40);
  EXPECT_FALSE(alive);
}

TEST_F(FloatingBar, TeamColourPicksTheLookAndTheLootLine) {
  bar_->OurHeathBar = "bar_player";
  bar_->EnemyHeathBar = "bar_enemy";
  // Team 1 gets the enemy's sprite and colour with the loot line, and team 0 the player's without
  // it.
  bar_->SetTeamColor(1);
  EXPECT_TRUE(bar_->LootRoot->ActiveSelf());
  EXPECT_EQ(bar_->HealthBarImage->SpriteName(), "bar_enemy");
  EXPECT_EQ(bar_->HealthBarImage->color, (engine::Color{0.9f, 0.22f, 0.16f, 1}));
  bar_->SetTeamColor(0);
  EXPECT_FALSE(bar_->LootRoot->ActiveSelf());
  EXPECT_EQ(bar_->HealthBarImage->SpriteName(), "bar_player");
  EXPECT_EQ(bar_->HealthBarImage->color, (engine::Color{0.3f, 0.85f, 0.35f, 1}));
}

}  // namespace
}  // namespace game::testing
