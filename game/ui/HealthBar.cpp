/*
 * Drives a health bar whose current and maximum health are held by the slider itself, not by a
 * copy here. Init loads the slider from Health and level, SetTeamColor dresses the bar for one
 * side, and later hits change the slider through UpdateHp or SetHp. The Show methods each build a
 * text and a colour and hand both to Popup, which creates the object and remembers it as the
 * newest. Widget references may be unset, in which case the step that needs them is skipped.
 */
#include "game/ui/HealthBar.h"

#include <charconv>
#include <cmath>

#include "engine/audio/AudioSystem.h"
#include "engine/core/FloatChars.h"
#include "engine/core/Format.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/core/GameData.h"
#include "game/core/TableLoader.h"
#include "game/publisher/Vorlane.h"
#include "game/ui/FillArea.h"
#include "game/ui/HealthBarConfig.h"
#include "game/ui/IndexLevelBackground.h"
#include "game/ui/TemplateResolver.h"
#include "game/ui/UILinkToWorldPosition.h"

namespace game {

// Clearing the initialised flag lets Start run Init again if the owner does not. Dropping the
// config makes the next dodge text load it anew.
void HealthBar::ResetForReuse() {
  lastPopup_ = nullptr;
  config_.reset();
  initialised_ = false;
  badges_.clear();
  fills_.clear();
}

void HealthBar::Fields(engine::FieldVisitor& v) {
  v.Field("buffNames", buffNames);
  v.Field("shipParametersNames", shipParametersNames);
  v.Field("levelTxt", levelTxt);
  v.Field("images", images);
  v.Field("hpSlider", hpSlider);
  v.Field("Link", Link);
  v.Field("Health", Health);
  v.Field("level", level);
  v.Field("changeHealthText", changeHealthText);
  v.Field("ChangeHpIndicator", ChangeHpIndicator);
  v.Field("nameEnemy", nameEnemy);
  v.Field("LootRoot", LootRoot);
  v.Field("coinsText", coinsText);
  v.Field("barrelsText", barrelsText);
  v.Field("blackMarkText", blackMarkText);
  v.Field("coinsIcon", coinsIcon);
  v.Field("barrelsIcon", barrelsIcon);
  v.Field("blackMarkIcon", blackMarkIcon);
  v.Field("IconImage", IconImage);
  v.Field("HealthBarImage", HealthBarImage);
  v.Field("OurHeathBar", OurHeathBar);
  v.Field("OurIcon", OurIcon);
  v.Field("EnemyHeathBar", EnemyHeathBar);
  v.Field("EnemyIcon", EnemyIcon);
  v.Field("healthBarConfig", healthBarConfig);
}

void HealthBar::Start() {
  // The owner normally initialises the bar the frame it copies it; a bar placed by hand starts
  // from its own fields.
  if (!initialised_) Init();
}

// ---------------------------------------------------------------------------------- set-up

void HealthBar::Init() {
  // Marks the bar as set up so that a later Start does not run Init again and overwrite health the
  // owner has changed since.
  initialised_ = true;
  if (engine::Slider* slider = hpSlider.Get()) {
    // The maximum goes first because the slider keeps its value within it: with an old maximum of
    // 100, a Health of 250 set first would be cut to 100.
    slider->SetMaxValue(static_cast<float>(Health));
    slider->SetValue(static_cast<float>(Health));
  }
  SetLevel(level);
  if (engine::Text* name = nameEnemy.Get()) name->gameObject().SetActive(!name->GetText().empty());
}

void HealthBar::SetTeamColor(int team) {
  // Any team other than 0 gets the enemy look.
  const bool player = team == 0;
  if (engine::Image* icon = IconImage.Get()) icon->SetSprite(player ? OurIcon : EnemyIcon);
  if (engine::Image* fill = HealthBarImage.Get())
    fill->SetSprite(player ? OurHeathBar : EnemyHeathBar);
  if (engine::GameObject* loot = LootRoot.Get()) loot->SetActive(!player);
  // The children are gathered afresh on each call, so the raw pointers are used only right after
  // the lookup. Clearing the vector keeps its capacity for the next call.
  badges_.clear();
  gameObject().GetComponentsInChildren(badges_, true);
  for (IndexLevelBackground* badge : badges_)
    player ? badge->CharacterHealthBar() : badge->EnemyHealthBar();
  fills_.clear();
  gameObject().GetComponentsInChildren(fills_, true);
  for (FillArea* fill : fills_) player ? fill->CharacterFillArea() : fill->EnemyFillArea();
}

void HealthBar::SetLevel(int value) {
  level = value;
  if (engine::Text* badge = levelTxt.Get()) badge->SetText(std::to_string(value));
}

void HealthBar::SetName(std::string_view text) {
  engine::Text* name = nameEnemy.Get();
  if (!name) return;
  name->SetText(text);
  name->gameObject().SetActive(!text.empty());
}

void HealthBar::SetLoot(int coins, int barrels, int blackMarks) {
  auto show = [](engine::Ref<engine::Text>& label, engine::Ref<engine::GameObject>& icon,
                 int count) {
    // The text is written even for a count of 0; only the icon's visibility depends on the count.
    if (engine::Text* text = label.Get()) text->SetText(std::to_string(count));
    if (engine::GameObject* object = icon.Get()) object->SetActive(count > 0);
  };
  show(coinsText, coinsIcon, coins);
  show(barrelsText, barrelsIcon, barrels);
  show(blackMarkText, blackMarkIcon, blackMarks);
}

void HealthBar::RemoveLootRow() {
  if (engine::GameObject* loot = LootRoot.Get()) scene().Destroy(*loot);
  // With the reference emptied, a later SetTeamColor finds no loot line and leaves it alone.
  LootRoot.Reset();
}

void HealthBar::Anchor(engine::GameObject* point) {
  if (UILinkToWorldPosition* link = Link.Get()) link->SetWorldPoint(point);
}

// ---------------------------------------------------------------------------------- health

void HealthBar::UpdateHp(float damage, bool withCrit, float /*critFactor*/) {
  // The critical value travels along with every hit; no rule of the bar scales by it.
  ShowDamageText(damage, withCrit);
  // The pop-up shows the full damage even when less health is left: a hit of 50 on 30 health still
  // reads 50.
  if (engine::Slider* slider = hpSlider.Get()) slider->SetValue(slider->Value() - damage);
}

void HealthBar::SetHp(float value) {
  if (engine::Slider* slider = hpSlider.Get()) slider->SetValue(value);
}

void HealthBar::SetMaxHp(float value) {
  if (engine::Slider* slider = hpSlider.Get()) slider->SetMaxValue(value);
}

float HealthBar::Hp() const {
  const engine::Slider* slider = hpSlider.Get();
  return slider ? slider->Value() : 0.0f;
}

float HealthBar::MaxHp() const {
  const engine::Slider* slider = hpSlider.Get();
  return slider ? slider->MaxValue() : 0.0f;
}

// ---------------------------------------------------------------------------------- pop-ups

const HealthBarColorByTeam& HealthBar::Colors() const {
  static const HealthBarColorByTeam kDefaults;
  // Both branches return something that outlives the call, so the Show methods can pass pointers
  // to its colours on to Popup.
  return images.empty() ? kDefaults : images.front();
}

const HealthBarConfig& HealthBar::Config() {
  // Loaded on first need and then kept until ResetForReuse, so repeated dodges do not load the
  // table again.
  if (!config_) config_ = TableLoader::Load<HealthBarConfig>(healthBarConfig);
  return *config_;
}

std::string HealthBar::FormatNumber(float value) {
  // Infinity and NaN have no integer form, and casting them would be undefined behaviour.
  if (!std::isfinite(value)) return "0";
  // The size limit keeps the cast well inside the range of long long. So 12.0 gives "12", while
  // 12.5 and very large values take the path below.
  if (value == std::trunc(value) && std::fabs(value) < 2e9f)
    return std::to_string(static_cast<long long>(value));
  char buffer[32];
  const auto result = engine::ToChars(buffer, buffer + sizeof buffer, value);
  // The end pointer sets the length, so the buffer needs no terminating zero.
  return std::string(buffer, result.ptr);
}

std::string HealthBar::SignedText(std::string_view name, float value) {
  std::string text;
  if (!name.empty()) {
    text.append(name);
    text.push_back(' ');
  }
  text.push_back(value < 0.0f ? '-' : '+');
  // The sign is already written, so the magnitude is formatted without it to avoid a double minus.
  // "Speed" with -5 gives "Speed -5", and an unnamed 0 gives "+0".
  text += FormatNumber(std::fabs(value));
  return text;
}

void HealthBar::ShowDamageText(float damage, bool withCrit) {
  const std::string amount = FormatNumber(damage);
  if (withCrit) {
    Popup(engine::Format("{0}!", amount), &Colors().critColor);
    // A critical hit rings out over the ordinary hit sound of the cannonball.
    if (GameData::isSoundsOn())
      runtime().Service<engine::AudioSystem>().PlayOneShot(kCriticalClip, 0.8f);
  } else {
    Popup(amount, &Colors().damageText);
  }
}

void HealthBar::ShowRegenText(float amount) {
  Popup(FormatNumber(amount), &Colors().regenText);
}

void HealthBar::ShowEvasionText() {
  const HealthBarConfig& config = Config();
  // The colour pointer refers into the config that this bar holds, so it stays valid for the whole
  // call.
  Popup(Vorlane::getLocalizedString(config.evasoinTxt), &config.evasionColor);
}

void HealthBar::ShowBuffText(BuffType type, float value) {
  std::string_view name;
  // The loop has no early exit, so the last matching entry wins when a type is listed twice.
  // Without a match the name stays empty and SignedText leaves out the name and the blank.
  for (const BuffNamePair& pair : buffNames)
    if (pair.buffType == type) name = pair.name;
  // Passing no colour for zero and gains keeps the one set in the pop-up template.
  Popup(SignedText(name, value), value < 0.0f ? &Colors().damageText : nullptr);
}

void HealthBar::ShowStatText(ShipParamentersType type, float value) {
  std::string_view name;
  for (const ShipParametername& pair : shipParametersNames)
    if (pair.buffType == type) name = pair.name;
  // Follows the same rules as ShowBuffText: the last match names the stat, and only a negative
  // value overrides the template's colour.
  Popup(SignedText(name, value), value < 0.0f ? &Colors().damageText : nullptr);
}

void HealthBar::ShowLootText(int amount) {
  Popup("+" + std::to_string(amount), nullptr);
}

void HealthBar::ShowGoldText(int amount) {
  Popup("+" + std::to_string(amount), nullptr);
}

// Creates one pop-up under the indicator object, or under the bar itself when none is set. If the
// template is missing or no copy is made, nothing is shown and the previous pop-up stays the
// remembered one. The colour is copied into the label, so the pointer is needed only during the
// call.
void HealthBar::Popup(std::string_view text, const engine::Color* color) {
  const engine::Template* tmpl = TemplateResolver::Resolve(changeHealthText);
  if (!tmpl) return;
  engine::GameObject* parent = ChangeHpIndicator.Get();
  engine::Transform& under = parent ? parent->transform() : transform();
  engine::GameObject* popup = scene().Instantiate(*tmpl, &under);
  if (!popup) return;
  if (engine::Text* label = popup->GetComponentInChildren<engine::Text>(true)) {
    label->SetText(text);
    if (color) label->color = *color;
  }
  // Remembered even when the copy has no label; LastPopupText then returns an empty string.
  lastPopup_ = popup;
}

std::string HealthBar::LastPopupText() const {
  // Only the newest pop-up is tracked, so once it is gone the result is empty even if an older one
  // is still on screen.
  const engine::GameObject* popup = lastPopup_.Get();
  const engine::Text* label = popup ? popup->GetComponentInChildren<engine::Text>(true) : nullptr;
  return label ? label->GetText() : std::string();
}

engine::Color HealthBar::LastPopupColor() const {
  const engine::GameObject* popup = lastPopup_.Get();
  const engine::Text* label = popup ? popup->GetComponentInChildren<engine::Text>(true) : nullptr;
  // White is the fallback for a missing pop-up or label, so it cannot be told apart from a label
  // that really is white.
  return label ? label->color : engine::Color::White();
}

}  // namespace game
