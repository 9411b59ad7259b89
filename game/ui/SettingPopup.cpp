/*
 * Awake copies the stored settings into the toggles, subscribes to them and looks up the music
 * player. A toggle change runs a handler that stores the value in GameData and then calls
 * ApplyToServices, which reads all three settings back and passes them to the audio and haptics
 * services. The music handler also shows or hides the player object. The consent button is
 * refreshed on creation and on enabling.
 */
#include "game/ui/SettingPopup.h"

#include "engine/audio/AudioSystem.h"
#include "engine/audio/Haptics.h"
#include "engine/content/FieldVisitor.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/core/GameData.h"
#include "game/publisher/Vorlane.h"
#include "game/ui/MusicManager.h"

namespace game {

namespace {

void SetCaption(const engine::Ref<engine::Text>& label, std::string_view key) {
  if (engine::Text* text = label.Get()) text->SetText(Vorlane::getLocalizedString(key));
}

}  // namespace

void SettingPopup::Fields(engine::FieldVisitor& v) {
  BasePopupFields(v);
  v.Field("haptic", haptic);
  v.Field("sounds", sounds);
  v.Field("music", music);
  v.Field("withdrawConsentButton", withdrawConsentButton);
  v.Field("header", header);
  v.Field("musicTxt", musicTxt);
  v.Field("hapticTxt", hapticTxt);
  v.Field("soundsTxt", soundsTxt);
  v.Field("withdrawConcert", withdrawConcert);
}

void SettingPopup::Awake() {
  BasePopup::Awake();
  if (engine::Toggle* t = haptic.Get()) {
    // The toggle is set silently and before subscribing, so loading the stored value does not
    // trigger the handler and write it back.
    t->SetIsOnWithoutNotify(GameData::isHapticOn());
    hapticToken_ = t->onValueChanged.Subscribe([this](bool on) { OnHaptic(on); });
  }
  if (engine::Toggle* t = sounds.Get()) {
    t->SetIsOnWithoutNotify(GameData::isSoundsOn());
    soundsToken_ = t->onValueChanged.Subscribe([this](bool on) { OnSounds(on); });
  }
  if (engine::Toggle* t = music.Get()) {
    t->SetIsOnWithoutNotify(GameData::isMusicOn());
    musicToken_ = t->onValueChanged.Subscribe([this](bool on) { OnMusic(on); });
  }
  musicPlayer_ = MusicManager::Find();
  if (engine::Button* b = withdrawConsentButton.Get())
    withdrawToken_ = b->AddListener([this] { OnWithdraw(); });
  UpdateWithdrawButton();
  SetCaption(header, "setting_title");
  SetCaption(musicTxt, "setting_music");
  SetCaption(hapticTxt, "setting_haptic");
  SetCaption(soundsTxt, "setting_sound");
  SetCaption(withdrawConcert, "withdraw_consent");
}

void SettingPopup::OnEnable() {
  UpdateWithdrawButton();
}

void SettingPopup::OnDestroy() {
  BasePopup::OnDestroy();
  // The callbacks capture this, so they must be removed before the popup is gone; a toggle that
  // outlives it would otherwise call into a dead object.
  if (engine::Toggle* t = haptic.Get()) t->onValueChanged.Unsubscribe(hapticToken_);
  if (engine::Toggle* t = sounds.Get()) t->onValueChanged.Unsubscribe(soundsToken_);
  if (engine::Toggle* t = music.Get()) t->onValueChanged.Unsubscribe(musicToken_);
  if (engine::Button* b = withdrawConsentButton.Get()) b->RemoveListener(withdrawToken_);
}

MusicManager* SettingPopup::MusicPlayer() const {
  return musicPlayer_.Get();
}

void SettingPopup::UpdateWithdrawButton() {
  engine::Button* b = withdrawConsentButton.Get();
  if (!b) return;
  b->gameObject().SetActive(Vorlane::isGdprApplicable().value_or(false));
}

void SettingPopup::ApplyToServices() {
  engine::Runtime* runtime = engine::Runtime::CurrentOrNull();
  if (!runtime) return;
  auto& audio = runtime->Service<engine::AudioSystem>();
  // The audio service takes mute flags and the haptics service an enable flag, hence the negation
  // here: sounds on gives muted false.
  audio.SetSoundsMuted(!GameData::isSoundsOn());
  audio.SetMusicMuted(!GameData::isMusicOn());
  runtime->Service<engine::Haptics>().SetEnabled(GameData::isHapticOn());
}

void SettingPopup::OnHaptic(bool on) {
  // Must come before ApplyToServices, which reads the stored value and not the argument.
  GameData::SetIsHapticOn(on);
  ApplyToServices();
}

void SettingPopup::OnSounds(bool on) {
  GameData::SetIsSoundsOn(on);
  ApplyToServices();
}

void SettingPopup::OnMusic(bool on) {
  GameData::SetIsMusicOn(on);
  ApplyToServices();
  // Awake may have found no player, so the search is repeated before the switch is applied.
  if (!musicPlayer_) musicPlayer_ = MusicManager::Find();
  // Muting acts on the channel; switching the object also starts or stops the looping source
  // itself.
  if (MusicManager* player = musicPlayer_.Get()) player->gameObject().SetActive(on);
}

void SettingPopup::OnWithdraw() {
  Vorlane::revokeGdprConsent();
}

}  // namespace game
