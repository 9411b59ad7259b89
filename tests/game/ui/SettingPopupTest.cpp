// The settings popup: the stored switches, the music player, consent withdrawal, and how the
// popup is opened.

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/prefs/Preferences.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiSystem.h"
#include "game/core/GameData.h"
#include "game/ui/MusicManager.h"
#include "game/ui/SettingPopup.h"
#include "game/ui/SettingsButton.h"
#include "game/ui/UIManager.h"
#include "tests/game/ui/HudFixture.h"

namespace game::testing {
namespace {

// Drives the settings popup by clicking its real toggles and buttons, then checks the stored
// settings, the music player, the test kit and the popup itself. The helpers build the player and
// the popup on inactive objects and activate them last, since both read settings or their own
// fields as they come up. For the same reason a test sets preferences, consent answers and texts
// before it calls MakePopup. The later tests cover UIManager, which opens and closes popups
// through references that may be unset.
class SettingPopupTest : public HudFixture {
 protected:
  // The music player as the HUD holds it: a looping source that plays while shown.
  MusicManager& MakeMusicPlayer() {
    engine::GameObject& go = scene().CreateObject("MusicPlayer", nullptr, false);
    auto& source = go.AddComponent<engine::AudioSource>();
    source.SetClip("sea_theme");
    source.SetLoop(true);
    source.SetPlayOnAwake(true);
    auto& player = go.AddComponent<MusicManager>();
    // Activation comes last so that play-on-awake finds the clip and loop already set, and the
    // manager can apply the stored music setting at that moment.
    go.SetActive(true);
    return player;
  }

  // The popup wired before it first shows, as the content loader would.
  SettingPopup& MakePopup(bool shown = true) {
    engine::Canvas& canvas = MakeCanvas();
    engine::GameObject& go = MakeWidget("SettingPopup", &canvas.transform(), {860, 980}, false);
    // Both lambdas return pointers to components on new child objects, which the popup's fields
    // take as references.
    auto toggle = [&](const char* name) {
      return &MakeWidget(name, &go.transform()).AddComponent<engine::Toggle>();
    };
    auto label = [&](const char* name) {
      return &MakeWidget(name, &go.transform()).AddComponent<engine::Text>();
    };
    auto& popup = go.AddComponent<SettingPopup>();
    popup.haptic = toggle("Haptic");
    popup.sounds = toggle("Sounds");
    popup.music = toggle("Music");
    popup.withdrawConsentButton =
        &MakeWidget("Withdraw", &go.transform()).AddComponent<engine::Button>();
    popup.header = label("Header");
    popup.musicTxt = label("MusicTxt");
    popup.hapticTxt = label("HapticTxt");
    popup.soundsTxt = label("SoundsTxt");
    popup.withdrawConcert = label("WithdrawTxt");
    popup.closeButton = &MakeWidget("Close", &go.transform()).AddComponent<engine::Button>();
    if (shown) go.SetActive(true);
    return popup;
  }

  engine::UiSystem& ui() { return rt().Service<engine::UiSystem>(); }
};

// With music stored as off, the player hides itself as soon as it is activated. The popup must
// still find that inactive player, because the toggle has to bring it back.
TEST_F(SettingPopupTest, MusicOffHidesThePlayerAtStartAndTheToggleShowsItAtOnce) {
  GameData::SetIsMusicOn(false);
  MusicManager& player = MakeMusicPlayer();
  EXPECT_FALSE(player.gameObject().ActiveSelf());
  auto* source = player.GetComponent<engine::AudioSource>();
  EXPECT_FALSE(source->IsPlaying());

  SettingPopup& popup = MakePopup();
  EXPECT_FALSE(popup.music->IsOn());
  EXPECT_EQ(popup.MusicPlayer(), &player);

  // A click goes through the UI system like a player's press, so it tests the toggle's wiring to
  // both the stored setting and the player.
  ASSERT_TRUE(ui().Click(*popup.music));
  EXPECT_TRUE(GameData::isMusicOn());
  EXPECT_TRUE(player.gameObject().ActiveSelf()) << "shown at once, no frame needed";
  EXPECT_TRUE(source->IsPlaying());

  ASSERT_TRUE(ui().Click(*popup.music));
  EXPECT_FALSE(GameData::isMusicOn());
  EXPECT_FALSE(player.gameObject().ActiveSelf());
}

TEST_F(SettingPopupTest, MusicOnKeepsThePlayerPlaying) {
  MusicManager& player = MakeMusicPlayer();
  EXPECT_TRUE(player.gameObject().ActiveSelf());
  EXPECT_TRUE(player.GetComponent<engine::AudioSource>()->IsPlaying());
}

// One table drives three switches: the preference key, a pointer to the popup's toggle member and
// the getter that reads the setting back.
TEST_F(SettingPopupTest, TheSwitchesShowAndStoreTheSettings) {
  struct Case {
    const char* key;
    engine::Ref<engine::Toggle> SettingPopup::*toggle;
    bool (*read)();
  };
  const Case cases[] = {
      {"is_haptic_on", &SettingPopup::haptic, &GameData::isHapticOn},
      {"is_sounds_on", &SettingPopup::sounds, &GameData::isSoundsOn},
      {"is_music_on", &SettingPopup::music, &GameData::isMusicOn},
  };
  // Stores one setting as off before the popup exists, so at least one switch is seen showing off
  // and going from 0 to 1.
  rt().Prefs().SetInt("is_sounds_on", 0);
  SettingPopup& popup = MakePopup();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    engine::Toggle& toggle = *(popup.*c.toggle);
    const bool stored = c.read();
    EXPECT_EQ(toggle.IsOn(), stored) << "the switch shows the stored setting";
    ASSERT_TRUE(ui().Click(toggle));
    EXPECT_EQ(c.read(), !stored);
    // The default of -1 is neither on nor off, so a key that was never written fails the check.
    EXPECT_EQ(rt().Prefs().GetInt(c.key, -1), stored ? 0 : 1);
  }
}

// Consent has three answers, and having none counts as not applicable: the button stays hidden
// unless the kit says yes.
TEST_F(SettingPopupTest, TheWithdrawButtonShowsOnlyWhenConsentRulesApply) {
  struct Case {
    std::optional<bool> applicable;
    bool shown;
  };
  const Case cases[] = {{std::nullopt, false}, {false, false}, {true, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.applicable ? (*c.applicable ? "applies" : "does not apply") : "no answer");
    // The answer is set before the popup is made, because the button's visibility is checked
    // straight after the popup shows. Each round builds a fresh popup for that reason.
    kit().SetGdprApplicable(c.applicable);
    SettingPopup& popup = MakePopup();
    EXPECT_EQ(popup.withdrawConsentButton->gameObject().ActiveSelf(), c.shown);
    scene().Destroy(popup.gameObject());
    rt().Frame(kFrame);
  }
}

TEST_F(SettingPopupTest, WithdrawingRevokesConsentAndCaptionsAreLocalised) {
  kit().SetGdprApplicable(true);
  // "setting_music" is deliberately left without a text, so its label below shows the fallback to
  // the key.
  kit().SetText("setting_title", "Ship's Log");
  kit().SetText("withdraw_consent", "Withdraw");
  SettingPopup& popup = MakePopup();
  EXPECT_EQ(popup.header->GetText(), "Ship's Log");
  EXPECT_EQ(popup.withdrawConcert->GetText(), "Withdraw");
  EXPECT_EQ(popup.musicTxt->GetText(), "setting_music") << "a key without text shows the key";
  ASSERT_TRUE(ui().Click(*popup.withdrawConsentButton));
  EXPECT_EQ(kit().RevokeCount(), 1);

  ASSERT_TRUE(ui().Click(*popup.closeButton));
  EXPECT_FALSE(popup.IsOpen());
}

TEST_F(SettingPopupTest, TheSettingsButtonOpensThePopupThroughTheInterfaceManager) {
  SettingPopup& popup = MakePopup();
  engine::GameObject& managerObject = scene().CreateObject("UIManager", nullptr, false);
  auto& manager = managerObject.AddComponent<UIManager>();
  manager.settingPopup = &popup;
  // The popup is open and already assigned when the manager comes up, so finding it closed
  // afterwards is the manager's doing.
  managerObject.SetActive(true);
  EXPECT_FALSE(popup.IsOpen()) << "the manager closes every popup on creation";

  engine::GameObject& tab = MakeWidget("Settings", &MakeCanvas().transform());
  auto& button = tab.AddComponent<engine::Button>();
  // The button is given no reference to the manager or the popup; its click has to reach them by
  // itself.
  tab.AddComponent<SettingsButton>();
  ASSERT_TRUE(ui().Click(button));
  EXPECT_TRUE(popup.IsOpen());
  EXPECT_EQ(UIManager::Find(), &manager);
}

TEST_F(SettingPopupTest, TheInterfaceManagerToleratesPopupsTheSceneDoesNotHave) {
  engine::GameObject& held = scene().CreateObject("CrewPopup");
  engine::GameObject& bank = scene().CreateObject("BankChooseChest");
  // This manager is created on an active object and receives its references afterwards, so
  // CloseAllPopups is called explicitly to act on them.
  auto& manager = scene().CreateObject("UIManager").AddComponent<UIManager>();
  manager.crewPopup = &held;
  manager.bankChooseChestPopup = &bank;
  manager.CloseAllPopups();
  EXPECT_TRUE(held.ActiveSelf()) << "the crew popups are not closed with the others";
  EXPECT_FALSE(bank.ActiveSelf());
  // Neither popup field was assigned. There is no expectation here; the calls pass by returning
  // normally.
  manager.SetActiveSettingPopup(true);
  manager.SetActiveCrewMemberUpgradePopup(true);
  manager.SetActiveCrewPopup(false);
  EXPECT_FALSE(held.ActiveSelf());
}

// A stand-in for the bank's open-chest popup: remembers how it was initialised.
class FakeOpenChestPopup : public engine::Component {
 public:
  // -1 is not a type the test passes, so it marks a popup that Init has not reached.
  int chestType = -1;
  bool shownWhenInitialised = false;
  void Init(int type) {
    chestType = type;
    // Records the order of the two steps: true only if the object was activated before Init was
    // called.
    shownWhenInitialised = gameObject().ActiveInHierarchy();
  }
};

TEST_F(SettingPopupTest, TheInterfaceManagerInitialisesThePopupsThatNeedIt) {
  engine::GameObject& open = scene().CreateObject("BankOpenChest", nullptr, false);
  auto& fake = open.AddComponent<FakeOpenChestPopup>();
  auto& manager = scene().CreateObject("UIManager").AddComponent<UIManager>();
  manager.bankOpenChestPopup = &open;
  manager.SetActiveBankOpenChestPopup<FakeOpenChestPopup>(true, 1);
  EXPECT_TRUE(open.ActiveSelf());
  EXPECT_EQ(fake.chestType, 1);
  EXPECT_TRUE(fake.shownWhenInitialised);
  // Passes 0 where the earlier call passed 1, so an Init made while hiding would overwrite the 1
  // checked below.
  manager.SetActiveBankOpenChestPopup<FakeOpenChestPopup>(false, 0);
  EXPECT_FALSE(open.ActiveSelf());
  EXPECT_EQ(fake.chestType, 1) << "hiding does not initialise";
}

}  // namespace
}  // namespace game::testing
