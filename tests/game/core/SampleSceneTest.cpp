/*
 * Builds the sample scene from its JSON text and checks that the core components in it work
 * together. The singletons must be found, the remote configuration event must come with the first
 * frame, the currency table must supply icons, and the wallet must take a payment.
 */
#include <gtest/gtest.h>

#include "engine/content/Assets.h"
#include "engine/content/ContentLoader.h"
#include "game/core/CurrencyConfig.h"
#include "game/core/GameData.h"
#include "game/core/NotificationPause.h"
#include "game/core/RemoteSettingsManager.h"
#include "game/core/Wallet.h"
#include "tests/game/core/CoreFixture.h"

namespace game {
namespace {

class GameDataSampleScene : public testing::CoreFixture {};

TEST_F(GameDataSampleScene, LoadsThroughTheContentLoader) {
  const auto text = rt().GetAssets().ReadText("scenes/sample_core.json");
  ASSERT_TRUE(text);
  int raised = 0;
  // Subscribed before the scene is built, so a raise during building would be counted too and
  // break the expected total of one.
  engine::Subscription sub(RemoteSettingsManager::OnRemoteConfigLoaded, [&] { ++raised; });
  rt().Content().BuildFromText(*text, "sample_core.json", rt().GetScene());
  EXPECT_TRUE(rt().Content().Reports().empty());
  EXPECT_TRUE(Wallet::Exists());     // registered itself on creation
  EXPECT_FALSE(GameData::Exists());  // found by search only
  // Instance searches the scene, so it has to come after the Exists check above, which expects
  // that nothing has been found yet.
  ASSERT_NE(GameData::Instance(), nullptr);
  EXPECT_EQ(GameData::Instance()->gameObject().GetInstanceID(), 9001);
  EXPECT_NE(rt().GetScene().FindObjectOfType<NotificationPause>(), nullptr);

  rt().Frame(0.02f);
  EXPECT_EQ(raised, 1);
  EXPECT_TRUE(RemoteSettingsManager::Instance()->IsRemoteConfigExists());
  EXPECT_EQ(GameData::Instance()->CurrencyConfig().GetIcon(Currency::Key), "icon_key");

  Wallet::Instance()->Increase(Currency::Gold, 10, "pickup", true);
  EXPECT_EQ(Wallet::Instance()->GetCount(Currency::Gold), 10);
}

}  // namespace
}  // namespace game
