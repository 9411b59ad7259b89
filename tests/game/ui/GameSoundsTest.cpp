/*
 * Loads the first island and checks how its sound director answers the game: which clips play on
 * which events, what the sound switch silences, and how the music mix follows a fight. The tests
 * raise the game's own static events or change its state, run frames, then read the audio system's
 * call counts or the director's mix. Those counts add up over a test, so silence shows as a count
 * that stays the same.
 */
#include "game/ui/GameSounds.h"

#include <gtest/gtest.h>

#include "engine/audio/AudioSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "game/buildings/BuildingBase.h"
#include "game/missions/MissionConditionBase.h"
#include "game/missions/Mission.h"
#include "game/missions/MissionsManager.h"
#include "game/ship/CharacterHealth.h"
#include "game/ship/CharacterShooting.h"
#include "tests/game/enemies/CombatFixture.h"

namespace game {
namespace {

// The first island as it ships, with its sound director on the interface.
class GameSoundsOnFirstIsland : public testing::CombatFixture {
 protected:
  void SetUp() override {
    CombatFixture::SetUp();
    ASSERT_TRUE(rt().LoadSceneNow(0));
    // Durations are divided by the step length to get a number of frames, here as in the music
    // test.
    Frames(static_cast<int>(5.5f / kStep));  // past the loading cover
    sounds_ = rt().GetScene().FindObjectOfType<GameSounds>();
    ASSERT_NE(sounds_, nullptr);
  }
  engine::AudioSystem& audio() { return rt().Service<engine::AudioSystem>(); }
  int OneShots(const char* clip) {
    return audio().CountCalls(engine::AudioCallKind::OneShot, clip);
  }

  GameSounds* sounds_ = nullptr;
};

TEST_F(GameSoundsOnFirstIsland, TheSoundSwitchMutesTheSoundsChannelAndNotTheMusic) {
  EXPECT_FALSE(audio().IsSoundsMuted());
  // A frame runs after each change of the switch before the channels are checked.
  GameData::SetIsSoundsOn(false);
  Frames(1);
  EXPECT_TRUE(audio().IsSoundsMuted());
  EXPECT_FALSE(audio().IsMusicMuted());
  GameData::SetIsSoundsOn(true);
  Frames(1);
  EXPECT_FALSE(audio().IsSoundsMuted());
}

TEST_F(GameSoundsOnFirstIsland, PressesClickAndMomentsWithoutObjectsHaveTheirSounds) {
  // The first mission's window is open on the first island; its close button is a button too.
  engine::GameObject* close =
      rt().GetScene().Find("MissionsLayer/MissionsCanvas/RewardMain/Window/Close");
  ASSERT_NE(close, nullptr);
  const engine::Rect r = close->GetComponent<engine::RectTransform>()->ComputeRect();
  // Presses the middle of the button through the UI system, so the click sound is tested along the
  // path of a real press.
  ASSERT_TRUE(rt().Service<engine::UiSystem>().ClickAt({r.x + r.width / 2, r.y + r.height / 2}));
  EXPECT_EQ(OneShots("ui_click"), 1);
  BuildingBase::OnBuildingUpgrade.Raise(BuildingType::Shipyard);
  EXPECT_EQ(OneShots("building_upgrade"), 1);
  CharacterHealth::CharacterDie.Raise();
  EXPECT_EQ(OneShots("ship_sinking"), 1);
  auto* mission = rt().GetScene().FindObjectOfType<MissionsManager>()->GetCurrentMission();
  ASSERT_NE(mission, nullptr);
  // Only the event is raised, with the current mission's own condition as its argument.
  MissionConditionBase::OnComplete.Raise(*mission->condition.Get());
  EXPECT_EQ(OneShots("mission_complete"), 1);

  GameData::SetIsSoundsOn(false);
  BuildingBase::OnBuildingUpgrade.Raise(BuildingType::Shipyard);
  EXPECT_EQ(OneShots("building_upgrade"), 1) << "silent while sounds are off";
}

// A fight crossfades to the battle music; it lingers a while after the fight, then fades back.
TEST_F(GameSoundsOnFirstIsland, AFightBringsInTheBattleMusicAndItFadesBackAfterwards) {
  auto* gunnery = GameData::Instance()->character.Get()->GetComponent<CharacterShooting>();
  ASSERT_NE(gunnery, nullptr);
  Enemies* enemy = nullptr;
  // Waits for an enemy to appear, and gives up after 3000 frames.
  for (int i = 0; i < 3000 && !enemy; ++i) {
    Frames(1);
    enemy = rt().GetScene().FindObjectOfType<Enemies>();
  }
  ASSERT_NE(enemy, nullptr);
  EXPECT_EQ(sounds_->BattleMix(), 0.0f);
  // Having a target is what counts as a fight here.
  gunnery->TargetEnemy = enemy;
  Frames(static_cast<int>(0.75f / kStep));
  EXPECT_NEAR(sounds_->BattleMix(), 0.5f, 0.05f) << "half way through a 1.5 s crossfade";
  // 0.75 s and 1 s together pass the 1.5 s of the crossfade, so the mix stands at exactly 1.
  Frames(static_cast<int>(1.0f / kStep));
  EXPECT_EQ(sounds_->BattleMix(), 1.0f);
  EXPECT_FLOAT_EQ(sounds_->battleMusic.Get()->Volume(), sounds_->musicVolume);
  EXPECT_FLOAT_EQ(sounds_->calmMusic.Get()->Volume(), 0.0f);
  gunnery->TargetEnemy.Reset();
  enemy->gameObject().SetActive(false);  // gone from the sea, so nothing is fought
  Frames(static_cast<int>(3.0f / kStep));
  EXPECT_EQ(sounds_->BattleMix(), 1.0f) << "still lingering";
  // Six seconds after the fight the 1.5 s fade is over too, so the lingering lasts between 3 and
  // 4.5 s.
  Frames(static_cast<int>(3.0f / kStep));
  EXPECT_EQ(sounds_->BattleMix(), 0.0f);
}

}  // namespace
}  // namespace game
