#pragma once
// The settings popup: switches for haptics, sounds and music, stored at once, and the button
// that withdraws the player's privacy consent where consent rules apply.

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "game/ui/BasePopup.h"

namespace engine {
class Button;
class Text;
class Toggle;
}  // namespace engine

namespace game {

class MusicManager;

class SettingPopup : public BasePopup {
 public:
  /// The three switches.
  engine::Ref<engine::Toggle> haptic;
  engine::Ref<engine::Toggle> sounds;
  engine::Ref<engine::Toggle> music;
  /// Shown only where consent rules apply; withdraws the consent.
  engine::Ref<engine::Button> withdrawConsentButton;
  /// Captions.
  engine::Ref<engine::Text> header;
  engine::Ref<engine::Text> musicTxt;
  engine::Ref<engine::Text> hapticTxt;
  engine::Ref<engine::Text> soundsTxt;
  engine::Ref<engine::Text> withdrawConcert;

  /// Puts the stored switches into the engine's services: sounds and music channels muted when
  /// off, haptic pulses off. Runs whenever a switch changes and when a scene's music player is
  /// created, so the settings hold from the first frame after a restart.
  static void ApplyToServices();
  /// The music player found on creation (none when the scene has none).
  MusicManager* MusicPlayer() const;
  /// Shows the withdraw button exactly when the kit says consent rules apply (no answer: no).
  void UpdateWithdrawButton();

  void Fields(engine::FieldVisitor& v) override;
  /// Sets the switches from the store, finds the music player, wires the widgets, sets the
  /// captions.
  void Awake() override;
  /// The kit's answer on consent may change between openings.
  void OnEnable() override;
  void OnDestroy() override;

 private:
  void OnHaptic(bool on);
  void OnSounds(bool on);
  void OnMusic(bool on);
  void OnWithdraw();

  engine::Ref<MusicManager> musicPlayer_;
  engine::EventToken hapticToken_, soundsToken_, musicToken_, withdrawToken_;
};

}  // namespace game
