#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/content/ContentLoader.h"
#include "game/enemies/Enemies.h"
#include "game/enemies/TypeEnemies.h"
#include "tests/game/enemies/CombatFixture.h"

namespace game::testing {
namespace {

class CombatScenario : public CombatFixture {};

TEST_F(CombatScenario, Probe) {
  ASSERT_TRUE(rt().LoadSceneNow(0));
  for (const std::string& r : rt().Content().Reports()) ADD_FAILURE() << r;
  Frames(5);
  for (TypeEnemies* s : scene().FindObjectsOfType<TypeEnemies>()) {
    Enemies* e = SpawnedEnemy(*s);
    std::printf("spawn %d enemy %s hp %f bar %p\n", s->SpawnId(), e ? e->gameObject().Name().c_str() : "-",
                e ? e->currentHp : 0.f, e ? static_cast<void*>(e->Bar()) : nullptr);
  }
  for (const std::string& r : rt().Content().Reports()) ADD_FAILURE() << r;
}

}  // namespace
}  // namespace game::testing
