// The interactive objects as they ship on the seven islands: their number, ids, state graphs
// and texts, and a castaway played through on the first island, across a restart.

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/content/ContentLoader.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/interactive/FindingObjectStates.h"
#include "game/interactive/FindingObjectTriggers.h"
#include "game/interactive/FolowingObjectnteractionButton.h"
#include "game/interactive/InterractionObjectActionPopup.h"
#include "game/interactive/ObjectInteractionUI.h"
#include "game/publisher/LocalizationTable.h"
#include "tests/game/interactive/SeaObjectFixture.h"

namespace game::testing {
namespace {

// Checks the interactive objects that ship with the scenes, first as data and then in play. The
// data pass loads every scene in turn and follows each object's cross references: action ids,
// target states and text keys. The play pass boots with one data folder three times, so what the
// first run stores decides what the second and third find. Objects are looked up in the live scene
// after each load, and none of those pointers is used past the next one.
class InteractiveContent : public SeaObjectFixture {
 protected:
  std::vector<FlowingObjectInteraction*> Objects() {
    return scene().FindObjectsOfType<FlowingObjectInteraction>();
  }
  // Linear search over the current scene; returns null when no object carries the id.
  FlowingObjectInteraction* Find(const std::string& id) {
    for (FlowingObjectInteraction* object : Objects())
      if (object->data.id == id) return object;
    return nullptr;
  }
};

TEST_F(InteractiveContent, EveryIslandHasTwoToFourSoundObjectsWithTextsAndIdsOfTheirOwn) {
  LocalizationTable texts;
  texts.Load(rt().GetAssets(), "en");
  // Declared outside the scene loop, so an id used on two different islands is caught as well as
  // one repeated within a scene.
  std::set<std::string> ids;
  for (int n = 0; n < rt().Content().SceneCount(); ++n) {
    SCOPED_TRACE("scene " + std::to_string(n));
    // Cleared before each load so that a report found afterwards belongs to this scene. Comparing
    // with an empty vector makes a failure print the reports themselves.
    rt().Content().ClearReports();
    ASSERT_TRUE(rt().LoadSceneNow(n));
    EXPECT_EQ(rt().Content().Reports(), std::vector<std::string>{});
    const std::vector<FlowingObjectInteraction*> objects = Objects();
    EXPECT_GE(objects.size(), 2u);
    EXPECT_LE(objects.size(), 4u);
    for (FlowingObjectInteraction* object : objects) {
      const FindingObjectConfig& config = object->data;
      SCOPED_TRACE(config.id);
      EXPECT_TRUE(ids.insert(config.id).second) << "ids key the stored progress";
      for (const std::string& other : ids) {
        if (other == config.id) continue;
        EXPECT_EQ(other.find(config.id), std::string::npos) << "one id inside another";
      }
      EXPECT_TRUE(texts.Has("interactive_obj_" + object->description));
      EXPECT_NE(config.FindState(config.initialState), nullptr);
      // Distance is measured from the world origin, and both bounds are exclusive.
      EXPECT_GT(object->transform().Position().Magnitude(), 45.0f) << "out at sea";
      EXPECT_LT(object->transform().Position().Magnitude(), 135.0f) << "within the first range";
      // Filled from the mediators before the states are walked, because triggers and popup states
      // name their action by mediator id.
      std::set<std::string> actions;
      for (const auto& mediator : config.Mediators()) {
        actions.insert(mediator->id);
        // The button text is stored without its key prefix, while the description below is already
        // a complete key.
        EXPECT_TRUE(texts.Has("interactive_obj_" + mediator->buttonTxt)) << mediator->buttonTxt;
        EXPECT_TRUE(texts.Has(mediator->description)) << mediator->description;
        EXPECT_FALSE(mediator->actions.empty());
      }
      for (const auto& state : config.states) {
        for (const auto& trigger : state->triggers) {
          EXPECT_NE(config.FindState(trigger->targetState), nullptr) << trigger->targetState;
          // Only this trigger type names an action; for the others the target state is all that is
          // checked.
          if (auto* done = dynamic_cast<const ActionCompletedTrigger*>(trigger.Get())) {
            EXPECT_EQ(actions.count(done->actionIdSource), 1u) << done->actionIdSource;
          }
        }
        if (auto* popup = dynamic_cast<const PopupShowState*>(state.Get())) {
          EXPECT_EQ(actions.count(popup->actionMediator), 1u) << popup->actionMediator;
        }
      }
    }
  }
}

// The reward has to arrive with the dialog's first button, and the state has to reach "gone" once
// the popup is closed. The restart then proves that both were stored.
TEST_F(InteractiveContent, TheFirstCastawayIsRescuedPaysOnceAndStaysGoneAfterARestart) {
  Boot(DataDir());
  ASSERT_TRUE(rt().LoadSceneNow(0));
  Frames(5);
  FlowingObjectInteraction* castaway = Find("tutorial_island.castaway");
  ASSERT_NE(castaway, nullptr);
  GameData* data = scene().FindObjectOfType<GameData>();
  engine::GameObject* ship = data->character.Get();
  // The ship is the scene's own, reached through GameData, not the one MakeShip builds. It is put
  // 8 units from the castaway and has to bring up the button there.
  ship->transform().SetPosition(castaway->transform().Position() + engine::Vector3{0, 0, -8});
  Frames(120);  // the camera catches up with the ship
  ObjectInteractionUI* button = castaway->Button();
  ASSERT_NE(button, nullptr);
  ASSERT_TRUE(button->gameObject().ActiveSelf()) << "shown on the first visit";
  ASSERT_TRUE(Click(button->button.Get()));
  auto* dialog = scene().FindObjectOfType<ObjectInteractionDialogUI>();
  ASSERT_NE(dialog, nullptr);
  ASSERT_EQ(dialog->Buttons().size(), 2u);
  EXPECT_EQ(dialog->portrait->SpriteName(), "interactive/portrait_castaway");
  // Read after the dialog opens and just before the choice, so the gain is measured across that
  // click alone.
  const int gold = Wallet::Instance()->GetCount(Currency::Gold);
  ASSERT_TRUE(Click(dialog->Buttons().front()->button.Get()));
  Frames(2);
  EXPECT_GT(Wallet::Instance()->GetCount(Currency::Gold), gold);
  auto* popup = scene().FindObjectOfType<InterractionObjectActionPopup>();
  ASSERT_NE(popup, nullptr);
  ASSERT_TRUE(Click(popup->closeButtons.front().Get()));
  Frames(2);
  EXPECT_EQ(StateOf(*castaway), "gone");
  // Taken after the popup has closed, as the baseline for the restart: an equal amount there means
  // that restoring "gone" pays nothing.
  const int paid = Wallet::Instance()->GetCount(Currency::Gold);

  Boot(DataDir());
  ASSERT_TRUE(rt().LoadSceneNow(0));
  Frames(5);
  // The earlier pointer belongs to the previous boot's scene, so the castaway is looked up again.
  FlowingObjectInteraction* again = Find("tutorial_island.castaway");
  ASSERT_NE(again, nullptr);
  EXPECT_EQ(StateOf(*again), "gone");
  EXPECT_EQ(scene().FindObjectOfType<InterractionObjectActionPopup>(), nullptr);
  EXPECT_EQ(Wallet::Instance()->GetCount(Currency::Gold), paid);

  // Half an hour later he is back, calling for help.
  Boot(DataDir(), clock().UtcNow() + engine::TimeSpan::FromMinutes(31));
  ASSERT_TRUE(rt().LoadSceneNow(0));
  Frames(5);
  EXPECT_EQ(StateOf(*Find("tutorial_island.castaway")), "sos");
}

}  // namespace
}  // namespace game::testing
