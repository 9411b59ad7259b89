// The settings switches on the real island scene: what the player switches is stored, shown again
// after a restart, and put into the audio and haptics services from the first frame.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/audio/AudioSystem.h"
#include "engine/audio/Haptics.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiSystem.h"
#include "game/ui/SettingPopup.h"
#include "game/ui/ToggleSwitch.h"
#include "tests/game/islands/IslandsFixture.h"

namespace game::testing {
namespace {

// Boots the island scene twice on one data folder to prove that the settings survive a restart.
// The first run switches everything off through the popup and flushes the preferences; the second
// must show and apply the same state without a click on any switch. The folder belongs to the
// test: SetUp empties and creates it, and TearDown removes it.
class SettingsRestart : public IslandsFixture {
 protected:
  void SetUp() override {
    IslandsFixture::SetUp();
    // The random seed and this fixture's address go into the name to keep concurrent runs apart;
    // an old folder of the same name is cleared, as leftover settings would break the first-run
    // checks.
    dir_ = std::filesystem::temp_directory_path() /
           ("seven-settings-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
            "-" + std::to_string(reinterpret_cast<uintptr_t>(this)));
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
  }
  void TearDown() override {
    // The base fixture shuts down first, while the folder still exists.
    IslandsFixture::TearDown();
    std::filesystem::remove_all(dir_);
  }
  SettingPopup& Popup() {
    auto* popup = rt().GetScene().FindObjectOfType<SettingPopup>(true);
    EXPECT_NE(popup, nullptr);
    return *popup;
  }
  std::filesystem::path dir_;
};

TEST_F(SettingsRestart, SwitchedOffSettingsComeBackOffAfterARestart) {
  MakeRuntime(dir_);
  BootReady(0);
  auto& ui = rt().Service<engine::UiSystem>();
  ASSERT_TRUE(ui.ClickPath("HUD/Canvas/Screens/BottomCanvas/BottomPanel/Settings"));
  RunSeconds(0.1f);
  SettingPopup& popup = Popup();
  ASSERT_TRUE(popup.IsOpen());
  for (engine::Toggle* toggle : {popup.music.Get(), popup.sounds.Get(), popup.haptic.Get()}) {
    ASSERT_NE(toggle, nullptr);
    ASSERT_TRUE(toggle->IsOn()) << "a new player starts with everything on";
    ASSERT_TRUE(ui.Click(*toggle));
  }
  RunSeconds(0.1f);
  auto& audio = rt().Service<engine::AudioSystem>();
  EXPECT_TRUE(audio.IsMusicMuted());
  EXPECT_TRUE(audio.IsSoundsMuted());
  EXPECT_FALSE(rt().Service<engine::Haptics>().IsEnabled());
  EXPECT_FALSE(popup.music->GetComponent<ToggleSwitch>()->ShownOn());
  // Writes the preferences to disk now, since the next runtime can know only what the folder
  // holds.
  ASSERT_TRUE(rt().Prefs().Flush());

  // A new process on the same data folder.
  MakeRuntime(dir_);
  BootReady(0);
  ASSERT_TRUE(rt().Service<engine::UiSystem>().ClickPath(
      "HUD/Canvas/Screens/BottomCanvas/BottomPanel/Settings"));
  RunSeconds(0.1f);
  // The popup and the services are looked up again, because the ones above belong to the first
  // runtime.
  SettingPopup& again = Popup();
  for (engine::Toggle* toggle : {again.music.Get(), again.sounds.Get(), again.haptic.Get()})
    EXPECT_FALSE(toggle->IsOn());
  auto& audioAgain = rt().Service<engine::AudioSystem>();
  // No switch has been clicked in this run, so the muting can only come from the stored settings.
  EXPECT_TRUE(audioAgain.IsMusicMuted());
  EXPECT_TRUE(audioAgain.IsSoundsMuted());
  EXPECT_FALSE(rt().Service<engine::Haptics>().IsEnabled());

  // Switching sounds back on unmutes them at once and is stored.
  ASSERT_TRUE(rt().Service<engine::UiSystem>().Click(*again.sounds));
  EXPECT_FALSE(audioAgain.IsSoundsMuted());
  EXPECT_EQ(rt().Prefs().GetInt("is_sounds_on", -1), 1);
}

}  // namespace
}  // namespace game::testing
