/*
 * Ties component classes of the interface to string names in the global component registry.
 * RegisterUiComponents handles the floating bars and world markers, RegisterHudComponents the
 * panels, popups, switches and small helpers. Both write to the same registry and share no other
 * state. Neither calls the other, so a program that wants all of these types has to call both.
 */
#include "game/ui/RegisterUi.h"

#include "engine/content/ComponentRegistry.h"
#include "game/ui/AnimationRandomOffset.h"
#include "game/ui/BottomPanel.h"
#include "game/ui/CurrencyCountLabel.h"
#include "game/ui/CurrencyUI.h"
#include "game/ui/DontDestroy.h"
#include "game/ui/DynamicTextSetter.h"
#include "game/ui/FillArea.h"
#include "game/ui/HealthBar.h"
#include "game/ui/HudLinks.h"
#include "game/ui/IndexLevelBackground.h"
#include "game/ui/MusicManager.h"
#include "game/ui/OffsetAnimation.h"
#include "game/ui/ProgressTimer.h"
#include "game/ui/RandomRotation.h"
#include "game/ui/RandomRotationY.h"
#include "game/ui/ScrollEnabler.h"
#include "game/ui/ScrollListener.h"
#include "game/ui/SelfDestroy.h"
#include "game/ui/SettingPopup.h"
#include "game/ui/SettingsButton.h"
#include "game/ui/SimpleMoveTweeen.h"
#include "game/ui/SliderSoft.h"
#include "game/ui/GameSounds.h"
#include "game/ui/SoundRandomizer.h"
#include "game/ui/TakeRewardButtonBounds.h"
#include "game/ui/ToggleAnimationEvent.h"
#include "game/ui/ToggleSwitch.h"
#include "game/ui/ToggleTween.h"
#include "game/ui/TopPanel.h"
#include "game/ui/Tutorial.h"
#include "game/ui/TutorialShootingPoint.h"
#include "game/ui/UIIntutorialIsland.h"
#include "game/ui/UIIslandMarker.h"
#include "game/ui/UILinkToWorldPosition.h"
#include "game/ui/UIManager.h"
#include "game/ui/UITimer.h"
#include "game/ui/Window.h"

namespace game {

void RegisterUiComponents() {
  engine::ComponentRegistry& registry = engine::ComponentRegistry::Global();
  // Floating bars and world markers.
  registry.Register<HealthBar>("HealthBar");
  // The name is a plain string, independent of the class name: renaming the class leaves it alone,
  // while changing the string breaks content that still uses the old one.
  registry.Register<UILinkToWorldPosition>("UILinkToWorldPosition");
  registry.Register<UIIslandMarker>("UIIslandMarker");
  registry.Register<UITimer>("UITimer");
  registry.Register<IndexLevelBackground>("IndexLevelBackground");
  registry.Register<FillArea>("FillArea");
  // Works together with the UILinkToWorldPosition registered above: it searches its own object for
  // one when its link field is empty.
  registry.Register<ProgressTimer>("ProgressTimer");
}

}  // namespace game

// ----------------------------------------------------------------------------- heads-up display

namespace game {

void RegisterHudComponents() {
  engine::ComponentRegistry& registry = engine::ComponentRegistry::Global();
  registry.Register<TopPanel>("TopPanel");
  registry.Register<CurrencyUI>("CurrencyUI");
  registry.Register<CurrencyCountLabel>("CurrencyCountLabel");
  registry.Register<HudLinks>("HudLinks");
  registry.Register<UIManager>("UIManager");
  registry.Register<BottomPanel>("BottomPanel");
  registry.Register<SettingPopup>("SettingPopup");
  registry.Register<SettingsButton>("SettingsButton");
  registry.Register<MusicManager>("MusicManager");
  registry.Register<SoundRandomizer>("SoundRandomizer");
  registry.Register<GameSounds>("GameSounds");
  registry.Register<Tutorial>("Tutorial");
  registry.Register<Window>("Window");
  registry.Register<SelfDestroy>("SelfDestroy");
  registry.Register<SliderSoft>("SliderSoft");
  registry.Register<ToggleTween>("ToggleTween");
  registry.Register<ToggleSwitch>("ToggleSwitch");
  registry.Register<OffsetAnimation>("OffsetAnimation");
  // The triple e is part of the registered name and has to match the spelling used in content.
  registry.Register<SimpleMoveTweeen>("SimpleMoveTweeen");
  registry.Register<TakeRewardButtonBounds>("TakeRewardButtonBounds");
  registry.Register<TutorialShootingPoint>("TutorialShootingPoint");
  // No include carries this name, so the class has to arrive through one of the headers above.
  registry.Register<TutorialShootingPointLevel2Loc>("TutorialShootingPointLevel2Loc");
  registry.Register<UIIntutorialIsland>("UIIntutorialIsland");
  registry.Register<ToggleAnimationEvent>("ToggleAnimationEvent");
  registry.Register<DynamicTextSetter>("DynamicTextSetter");
  registry.Register<DontDestroy>("DontDestroy");
  registry.Register<RandomRotation>("RandomRotation");
  registry.Register<RandomRotationY>("RandomRotationY");
  registry.Register<AnimationRandomOffset>("AnimationRandomOffset");
  registry.Register<ScrollEnabler>("ScrollEnabler");
  // ScrollEnabler adds a ScrollListener from code when the scroll content has none; this entry
  // lets content place one itself.
  registry.Register<ScrollListener>("ScrollListener");
}

}  // namespace game
