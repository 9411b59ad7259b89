#include "game/ui/CurrencyUI.h"

#include <algorithm>
#include <limits>
#include <string>

#include "engine/content/FieldVisitor.h"
#include "engine/prefs/Preferences.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/Scene.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/GameData.h"
#include "game/core/Wallet.h"
#include "game/ship/Farming.h"
#include "game/ui/CurrencySprite.h"
#include "game/ui/SoundRandomizer.h"
#include "game/ui/TopPanel.h"

namespace game {

void CurrencyUI::Fields(engine::FieldVisitor& v) {
  v.Field("currency", currency);
  v.Field("icon", icon);
  v.Field("countText", countText);
  v.Field("maxText", maxText);
  v.Field("sound", sound);
}

void CurrencyUI::Awake() {
  engine::Image* image = icon.Get();
  if (!image) return;
  if (const std::string_view sprite = CurrencySprite::Of(scene(), currency); !sprite.empty())
    image->SetSprite(sprite);
}

void CurrencyUI::OnEnable() {
  auto mine = [this](Currency c) { return c == currency; };
  subscriptions_.emplace_back(TopPanel::OnCurrencyFinalizeCount, [this, mine](Currency c) {
    if (mine(c)) Finalize();
  });
  subscriptions_.emplace_back(TopPanel::OnCurrencyMaxCountChanged, [this, mine](Currency c, int v) {
    if (mine(c)) SetMaxCount(v);
  });
  subscriptions_.emplace_back(TopPanel::OnCurrencyOneItemAdded, [this, mine](Currency c) {
    if (mine(c)) AddOneItem();
  });
  subscriptions_.emplace_back(TopPanel::OnCurrencyOneItemRemoved, [this, mine](Currency c) {
    if (mine(c)) RemoveOneItem();
  });
  // OnCurrencySetActive is heard by the TopPanel: a hidden counter hears nothing, so it could
  // never be shown again by its own listener.
  subscriptions_.emplace_back(Wallet::OnUpdateUi, [this, mine](Currency c) {
    if (!mine(c)) return;
    displayed_ = WalletCount(currency);
    Finalize();
  });
  Refresh();
}

void CurrencyUI::OnDisable() {
  subscriptions_.clear();
  // A bounce cut short would leave the icon at an odd size for the next time it shows.
  bounce_.Kill();
  bounce_ = {};
  if (engine::Transform* t = IconTransform()) t->SetLocalScale(engine::Vector3::One());
}

int CurrencyUI::DisplayedValue() {
  if (!displayed_) displayed_ = WalletCount(currency);
  return *displayed_;
}

void CurrencyUI::Refresh() {
  displayed_ = WalletCount(currency);
  ShowValue();
  if (currency == Currency::Barrel)
    if (const std::optional<int> capacity = ShipHoldCapacity(scene())) SetMaxCount(*capacity);
}

void CurrencyUI::Finalize() {
  ShowValue();
  PlayBounce(kGrowBounce);
}

void CurrencyUI::AddOneItem() {
  // Saturating: the shown count may run ahead of the balance by a flight or two.
  displayed_ =
      DisplayedValue() < std::numeric_limits<int>::max() ? DisplayedValue() + 1 : DisplayedValue();
  ShowValue();
  PlayBounce(kGrowBounce);
  PlaySound();
}

void CurrencyUI::RemoveOneItem() {
  displayed_ =
      DisplayedValue() > std::numeric_limits<int>::min() ? DisplayedValue() - 1 : DisplayedValue();
  ShowValue();
  PlayBounce(kShrinkBounce);
}

void CurrencyUI::SetMaxCount(int value) {
  maxCount_ = value;
  // Appended rather than "/" + text: GCC 12 at -O3 reports a false -Wrestrict on the latter.
  std::string text = "/";
  text += std::to_string(value);
  if (engine::Text* label = maxText.Get()) label->SetText(text);
}

void CurrencyUI::ShowValue() {
  if (engine::Text* label = countText.Get()) label->SetText(std::to_string(DisplayedValue()));
}

engine::Transform* CurrencyUI::IconTransform() const {
  engine::Image* image = icon.Get();
  return image ? &image->transform() : nullptr;
}

void CurrencyUI::PlayBounce(const BounceStep (&steps)[3]) {
  engine::Transform* target = IconTransform();
  if (!target) return;
  // A burst of events in one frame (a flight landing several units) bounces once: a bounce made
  // this frame has not moved yet, so starting it again would change nothing.
  const int64_t frame = runtime().Clock().FrameCount();
  if (bounce_.IsActive() && bounceFrame_ == frame && bounceKind_ == steps) return;
  bounce_.Kill();
  engine::Tween sequence = engine::Tweens::Sequence();
  for (const BounceStep& step : steps)
    sequence.Append(engine::Tweens::ScaleUniform(*target, step.scale, step.seconds));
  sequence.SetTarget(engine::Ref<engine::Object>(&target->gameObject()));
  bounce_ = sequence;
  bounceKind_ = steps;
  bounceFrame_ = frame;
}

void CurrencyUI::PlaySound() {
  SoundRandomizer* player = sound.Get();
  if (!player) return;
  const int64_t frame = runtime().Clock().FrameCount();
  if (soundFrame_ == frame) return;  // several units landing together make one sound
  soundFrame_ = frame;
  player->PlaySound();
}

int CurrencyUI::WalletCount(Currency currency) {
  // A counter never shows a balance below zero (a damaged store can hold INT_MIN).
  if (Wallet::Exists()) return std::max(0, Wallet::Instance()->GetCount(currency));
  const std::string_view key = Wallet::BalanceKey(currency);
  if (key.empty()) return 0;
  return std::max(0, engine::Runtime::Current().Prefs().GetInt(key, 0));
}

std::optional<int> CurrencyUI::ShipHoldCapacity(engine::Scene& scene) {
  Farming* hold = nullptr;
  if (GameData* data = scene.FindObjectOfType<GameData>(true))
    if (engine::GameObject* ship = data->character.Get()) hold = ship->GetComponent<Farming>();
  if (!hold) hold = scene.FindObjectOfType<Farming>();
  if (!hold) return std::nullopt;
  return hold->HoldSize();
}

}  // namespace game
