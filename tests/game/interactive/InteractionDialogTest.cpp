// Interactive sea objects from the player's side: the floating button, the dialog and its
// choices, advert-paid choices, the rewards and the reward popup.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/ShipAdditionalBuff.h"
#include "game/interactive/ActionMediator.h"
#include "game/interactive/FindingObjectActions.h"
#include "game/interactive/FolowingObjectnteractionButton.h"
#include "game/interactive/InterractionObjectActionPopup.h"
#include "game/interactive/ObjectIdCollector.h"
#include "game/interactive/ObjectInteractionUI.h"
#include "game/ship/CharacterHealth.h"
#include "game/ship/ShipAdditionalStats.h"
#include "tests/game/interactive/SeaObjectFixture.h"

namespace game::testing {
namespace {

// A castaway: talk while he calls; either choice leads to its reward popup, then he is gone.
constexpr const char* kCastaway = R"({
  "id": "isle.castaway", "initialState": "calling",
  "actions": [
    {"$type": "ActionMediator", "id": "help", "buttonTxt": "castaway_help",
     "description": "interactive_obj_reward_castaway",
     "actions": [{"$type": "AddCoinsAction", "count": 10, "id": "isle.castaway", "sprite": "icon_gold"},
                 {"$type": "AddCoinsAction", "count": 10, "id": "isle.castaway", "sprite": "icon_gold"}]},
    {"$type": "AdsActionMediator", "id": "help_ads", "buttonTxt": "castaway_ads",
     "description": "interactive_obj_reward_castaway_ads",
     "actions": [{"$type": "AddBarrelsAction", "count": 7, "id": "isle.castaway"},
                 {"$type": "AddBuffAction", "buffType": "Luck", "count": 5}]}
  ],
  "states": [
    {"$type": "SwithObjectEnableState", "id": "calling", "isInterractionAvailable": true,
     "objectsForEnableOnEnter": ["figure"],
     "triggers": [
       {"$type": "ActionCompletedTrigger", "actionIdSource": "help", "targetState": "thanks"},
       {"$type": "ActionCompletedTrigger", "actionIdSource": "help_ads", "targetState": "thanks_ads"}]},
    {"$type": "PopupShowState", "id": "thanks", "actionMediator": "help",
     "triggers": [{"$type": "AcceptPopupTrigger", "targetState": "gone"}]},
    {"$type": "PopupShowState", "id": "thanks_ads", "actionMediator": "help_ads",
     "triggers": [{"$type": "AcceptPopupTrigger", "targetState": "gone"}]},
    {"$type": "SwithObjectEnableState", "id": "gone", "objectsForDisableOnEnter": ["figure"]}
  ]})";

// Puts one castaway in the world, in the state "calling", with the ship out of range. The helpers
// act on the object that object_ points to.
class InteractionDialog : public SeaObjectFixture {
 protected:
  void SetUp() override {
    SeaObjectFixture::SetUp();
    MakeWorld();
    // The dialog finds a choice's text by putting "interactive_obj_" before its button text, so
    // "castaway_help" becomes "interactive_obj_castaway_help". The reward description is used as
    // the whole key.
    kit().SetText("interactive_obj_castaway", "Ahoy!");
    kit().SetText("interactive_obj_castaway_help", "Take him aboard");
    kit().SetText("interactive_obj_reward_castaway", "His stash");
    object_ = &MakeObject(kCastaway);
    // The first frame enters "calling", which allows the interaction; the floating button still
    // waits for the ship to come into range.
    Frames(1);
  }
  ObjectInteractionUI& FloatingButton() { return *object_->Button(); }
  bool ButtonShown() { return FloatingButton().gameObject().ActiveSelf(); }
  // Returns void because the fatal assertions need it. They leave only this helper, so a test goes
  // on after a failure here.
  void OpenDialog() {
    SailTo(*object_);
    ASSERT_TRUE(ButtonShown());
    ASSERT_TRUE(Click(FloatingButton().button.Get()));
    ASSERT_TRUE(dialog_->IsOpen());
  }
  // Opening the dialog builds its buttons anew, so fetch a choice after each opening instead of
  // keeping the reference. An index past the end throws.
  FolowingObjectnteractionButton& Choice(size_t index) {
    return *dialog_->Buttons().at(index).Get();
  }
  // Gives null while no popup is on screen, which tests use to check that it has gone.
  InterractionObjectActionPopup* Popup() {
    return scene().FindObjectOfType<InterractionObjectActionPopup>();
  }
  bool GuiShown() { return canvas_->IsEnabled(); }
  bool MarkerShown() { return object_->alarmObj->ActiveSelf(); }

  // Must be set again after every Boot, since the object it points to belongs to the world of the
  // earlier run.
  FlowingObjectInteraction* object_ = nullptr;
};

TEST_F(InteractionDialog, TheButtonShowsOnlyWhileTheHullIsInRangeAndTheStateAllowsIt) {
  EXPECT_FALSE(ButtonShown());
  SailTo(*object_);
  EXPECT_TRUE(ButtonShown());
  EXPECT_TRUE(object_->RangeFx->ActiveSelf());

  // Something else passing through the range does not hide the button from the ship inside.
  engine::GameObject& passer = scene().CreateObject("Cannonball");
  // Starts inside the range and is then moved out, so the range sees both an entry and an exit
  // that are not the hull's. Two frames each time let the physics report them.
  passer.transform().SetPosition(object_->transform().Position());
  passer.AddComponent<engine::SphereCollider>().SetTrigger(true);
  Frames(2);
  passer.transform().SetPosition(kFarAway + engine::Vector3{0, 0, -300});
  Frames(2);
  EXPECT_TRUE(ButtonShown());

  SailAway();
  EXPECT_FALSE(ButtonShown());
  EXPECT_FALSE(object_->RangeFx->ActiveSelf());
}

TEST_F(InteractionDialog, ADialogHasOneButtonPerChoiceWithItsTextAndReportsTheOffer) {
  OpenDialog();
  EXPECT_FALSE(GuiShown());
  EXPECT_FALSE(ButtonShown());
  EXPECT_FALSE(MarkerShown());
  EXPECT_TRUE(object_->cam->ActiveSelf());
  EXPECT_EQ(dialog_->description->GetText(), "Ahoy!");
  EXPECT_FALSE(dialog_->portrait->gameObject().ActiveSelf()) << "this object has no picture";
  ASSERT_EQ(dialog_->Buttons().size(), 2u);
  EXPECT_EQ(Choice(0).buttonText->GetText(), "Take him aboard");
  EXPECT_EQ(Choice(0).loadAdsImage.Get(), nullptr) << "the plain choice uses the plain button";
  EXPECT_NE(Choice(1).loadAdsImage.Get(), nullptr) << "the advert choice its advert button";
  // Showing a dialog with an advert choice already reports the offer, before anything is tapped.
  const VorlaneCall* offer = kit().Last("trackRewardedOffer");
  ASSERT_NE(offer, nullptr);
  EXPECT_EQ(offer->args.front(), "ad_rewarded_interactive_object");

  // Opening again rebuilds the buttons rather than adding to them.
  ASSERT_TRUE(Click(dialog_->closeButton.Get()));
  Frames(1);
  ASSERT_TRUE(Click(FloatingButton().button.Get()));
  Frames(1);
  EXPECT_EQ(dialog_->Buttons().size(), 2u);
}

// A floating button made again after its first one went is the kept copy, and it belongs to no
// object until one takes it: a tap does not open the dialog of the object the old one served.
TEST_F(InteractionDialog, AKeptButtonMadeAgainServesNoObjectUntilItIsTakenAgain) {
  // Kept only to compare addresses after the button has been destroyed.
  engine::GameObject* old = &FloatingButton().gameObject();
  engine::Transform* parent = old->transform().Parent();
  const engine::Template& look = *object_->ui.Get();
  scene().Destroy(*old);
  // The destruction takes effect with the frame; only then does the scene hold the button as a
  // kept copy.
  Frames(1);
  ASSERT_EQ(scene().KeptCopies(look), 1u);

  engine::GameObject* made = scene().Instantiate(look, parent);
  // Getting the very same object back matters here: a link to its former owner would still be on
  // it if nothing had cleared it.
  ASSERT_EQ(made, old);
  ObjectInteractionUI& button = *made->GetComponent<ObjectInteractionUI>();
  made->SetActive(true);
  ASSERT_TRUE(Click(button.button.Get()));
  EXPECT_FALSE(dialog_->IsOpen());
  EXPECT_TRUE(GuiShown());
  EXPECT_FALSE(object_->cam->ActiveSelf());
}

TEST_F(InteractionDialog, TheCloseButtonRestoresTheInterfaceTheMarkerAndTheButton) {
  OpenDialog();
  ASSERT_TRUE(Click(dialog_->closeButton.Get()));
  EXPECT_FALSE(dialog_->IsOpen());
  EXPECT_TRUE(GuiShown());
  EXPECT_TRUE(MarkerShown());
  EXPECT_FALSE(object_->cam->ActiveSelf());
  // The button returns without a new entry, because the ship never left the range while the dialog
  // was open.
  EXPECT_TRUE(ButtonShown()) << "the ship is still in range";
  EXPECT_EQ(StateOf(*object_), "calling");
}

TEST_F(InteractionDialog, AChoicePaysEachRewardAndItsPopupListsThemUntilClaimed) {
  OpenDialog();
  std::vector<int> increases;
  // Listens only during the click, so other wallet changes are not recorded. The callback writes
  // to a local vector, so it has to be removed before any assertion can leave the test; that is
  // why the click result is kept and checked afterwards.
  auto token = Wallet::OnCurrencyIncreased.Subscribe(
      [&increases](Currency, int amount) { increases.push_back(amount); });
  const bool clicked = Click(Choice(0).button.Get());
  Wallet::OnCurrencyIncreased.Unsubscribe(token);
  ASSERT_TRUE(clicked);

  // Two rewards of 10 make 20, but they arrive as two separate increases and are not merged into
  // one.
  EXPECT_EQ(wallet_->GetCount(Currency::Gold), 20);
  EXPECT_EQ(increases, (std::vector<int>{10, 10})) << "one wallet increase per reward";
  const std::vector<VorlaneCall> incomes = kit().CallsOf("trackSoftIncome");
  ASSERT_EQ(incomes.size(), 2u);
  // The last argument names the source of the income, made of a fixed prefix and the id written in
  // the coin action.
  for (const VorlaneCall& call : incomes)
    EXPECT_EQ(call.args.back(), "interactive_object_isle.castaway");
  EXPECT_TRUE(object_->dataMediator()->IsActionApplied("help"));

  EXPECT_FALSE(dialog_->IsOpen());
  EXPECT_FALSE(GuiShown()) << "the interface waits for the popup";
  EXPECT_EQ(StateOf(*object_), "thanks");
  EXPECT_FALSE(ButtonShown());
  InterractionObjectActionPopup* popup = Popup();
  ASSERT_NE(popup, nullptr);
  // The popup is read one frame after it appears, once it has filled in its text and rows.
  Frames(1);
  EXPECT_EQ(popup->descriptionText->GetText(), "His stash");
  ASSERT_EQ(popup->Items().size(), 2u);
  for (const auto& row : popup->Items()) {
    EXPECT_EQ(row->text->GetText(), "10");
    EXPECT_EQ(row->image->SpriteName(), "icon_gold");
  }

  ASSERT_TRUE(Click(popup->closeButtons.front().Get()));
  Frames(1);
  EXPECT_TRUE(GuiShown());
  EXPECT_EQ(Popup(), nullptr);
  EXPECT_EQ(StateOf(*object_), "gone");
  // Entering "gone" switches off what the collector lists under "figure", the same group that
  // "calling" switched on.
  EXPECT_FALSE(object_->collector->Map().at("figure").front()->ActiveSelf());
  // The coins were paid when the choice was made, so claiming the popup adds nothing.
  EXPECT_EQ(wallet_->GetCount(Currency::Gold), 20);
}

TEST_F(InteractionDialog, AnAdvertChoicePaysOnlyForAWatchedAdvert) {
  struct Case {
    const char* name;
    bool available;
    // In the last case this is true although no advert is ready, which shows that availability is
    // decided first and the outcome is never asked for.
    bool watched;
    int barrels;
    const char* state;
  } cases[] = {
      {"watched", true, true, 7, "thanks_ads"},
      {"skipped", true, false, 0, "calling"},
      {"no advert ready", false, true, 0, "calling"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Boot(std::nullopt);
    MakeWorld();
    // The boot above replaced the world, so the member has to point at the new object before any
    // helper is used.
    object_ = &MakeObject(kCastaway);
    Frames(1);
    // Both settings are made before the dialog opens, and the frame after opening lets the advert
    // button take up the state.
    kit().SetRewardedAvailable(c.available);
    kit().SetRewardedOutcome(c.watched);
    OpenDialog();
    Frames(1);
    EXPECT_EQ(Choice(1).isNotADS, !c.available);
    EXPECT_EQ(Choice(1).loadAdsImage->ActiveSelf(), !c.available);
    ASSERT_TRUE(Click(Choice(1).button.Get())) << "a loading advert does not block the tap";
    // Gives the advert time to finish and its result to come back before the rewards are counted.
    Frames(2);
    EXPECT_EQ(wallet_->GetCount(Currency::Barrel), c.barrels);
    EXPECT_EQ(object_->dataMediator()->IsActionApplied("help_ads"), c.barrels > 0)
        << "a choice is only marked taken once its rewards are in";
    EXPECT_EQ(StateOf(*object_), c.state);
    if (!c.available) {
      EXPECT_TRUE(dialog_->IsOpen()) << "the tap only plays the loading animation";
      EXPECT_TRUE(Choice(1).adLoadingText->IsTriggerSet("Trigger"));
      EXPECT_EQ(kit().Count("showRewarded"), 0);
      // With no advert ready the tap left the dialog open, so it is closed by hand to see the
      // interface return.
      ASSERT_TRUE(Click(dialog_->closeButton.Get()));
      EXPECT_TRUE(GuiShown());
      continue;
    }
    EXPECT_FALSE(dialog_->IsOpen());
    if (c.watched) {
      EXPECT_FALSE(GuiShown()) << "hidden until the reward popup is claimed";
      continue;
    }
    EXPECT_TRUE(GuiShown()) << "a skipped advert closes the dialog as its close button does";
    EXPECT_TRUE(MarkerShown());
  }
}

TEST_F(InteractionDialog, BuffAndShipStatRewardsAddUpInTheStore) {
  // The rewards are applied directly, without an object or dialog. Two times 5 must read 10 both
  // in memory and in the stored preferences, so the second adds to the first and does not
  // overwrite it.
  AddBuffAction luck;
  luck.buffType = BuffType::Luck;
  luck.count = 5;
  luck.Apply();
  luck.Apply();
  EXPECT_FLOAT_EQ(data_->AdditionalBuff()[BuffType::Luck], 10.0f);
  EXPECT_FLOAT_EQ(prefs().GetFloat(ShipAdditionalBuff::ValueKey(BuffType::Luck)), 10.0f);

  AddShipParamsAction damage;
  damage.buffType = ShipParamentersType::Damage;
  damage.count = 2;
  damage.Apply();
  damage.Apply();
  EXPECT_FLOAT_EQ(GameData::shipAdditionalStats()[ShipParamentersType::Damage], 4.0f);
  // The action still reports its own amount of 2, not the total of 4 that the ship has gathered.
  EXPECT_FLOAT_EQ(damage.Value(), 2.0f);
}

TEST_F(InteractionDialog, TheDialogClosesWhenTheShipSinks) {
  OpenDialog();
  // The dialog listens to this event and closes within the call, taking the object's camera with
  // it, so no frame is run before the checks.
  CharacterHealth::CharacterDie.Raise();
  EXPECT_FALSE(dialog_->IsOpen());
  EXPECT_FALSE(object_->cam->ActiveSelf());
}

}  // namespace
}  // namespace game::testing
