// The crew on the real island scenes: every island's services carry the crew manager, and the
// crew with its bonuses on the ship comes along on the voyage to the next island.

#include "engine/scene/Scene.h"
#include "game/core/GameData.h"
#include "game/crew/CharactersConfig.h"
#include "game/crew/CrewManager.h"
#include "game/ship/CharacterHealth.h"
#include "game/ship/CharacterShooting.h"
#include "tests/game/islands/IslandsFixture.h"

namespace game::testing {
namespace {

using CrewVoyage = IslandsFixture;

CrewManager* Crew(engine::Runtime& rt) {
  return rt.GetScene().FindObjectOfType<CrewManager>();
}

CharacterShooting* Guns() {
  return GameData::Instance()->character->GetComponent<CharacterShooting>();
}

TEST_F(CrewVoyage, TheCrewAndItsBonusesSailOnToTheNextIsland) {
  BootReady(0);
  CrewManager* crew = Crew(rt());
  ASSERT_NE(crew, nullptr);
  ASSERT_EQ(crew->Items().size(), 1u);  // the starting carpenter
  const int gunner =
      crew->CollectCrewMember(*crew->Characters().GetCharacter("powder_pete"), 3, 4, "test");
  crew->EquipMember(gunner);
  const int damage = Guns()->addedDamage;
  const float extraShot = Guns()->extraCannonChance;
  EXPECT_GT(damage, 0);
  EXPECT_GT(extraShot, 0.0f);

  Transition()->GoingToNextIsland();
  ASSERT_TRUE(
      RunUntil([this] { return rt().ActiveSceneNumber() == 1 && Transition()->IsReady(); }, 10.0f));
  crew = Crew(rt());
  ASSERT_NE(crew, nullptr);
  ASSERT_EQ(crew->Items().size(), 2u);
  EXPECT_EQ(crew->SlotMember(2)->nameCrewsMember, "powder_pete");
  EXPECT_EQ(crew->SlotMember(2)->level, 4);
  EXPECT_EQ(Guns()->addedDamage, damage);
  EXPECT_FLOAT_EQ(Guns()->extraCannonChance, extraShot);
}

TEST_F(CrewVoyage, EveryIslandSceneHasTheCrewAndItsScreens) {
  for (int island = 0; island < 7; ++island) {
    SCOPED_TRACE(island);
    MakeRuntime(std::nullopt);
    BootReady(island);
    CrewManager* crew = Crew(rt());
    ASSERT_NE(crew, nullptr);
    EXPECT_EQ(crew->Items().size(), 1u);
    const CharacterHealth* health =
        GameData::Instance()->character->GetComponent<CharacterHealth>();
    EXPECT_GT(health->addedHealth, 0);  // the carpenter's share is on the ship
  }
}

}  // namespace
}  // namespace game::testing
