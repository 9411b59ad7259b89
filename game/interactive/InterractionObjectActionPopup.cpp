/*
 * Fills a reward popup with a row per reward and reports its closing once. The owner calls
 * Initialize with the texts, rewards and callback, while Start separately hooks up the close
 * buttons and fixed labels. Any of those buttons leads to Close, which tells the owner first and
 * then all listeners of the static event.
 */
#include "game/interactive/InterractionObjectActionPopup.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/publisher/Vorlane.h"
#include "game/ui/HealthBar.h"

namespace game {

void InterractionObjectActionItem::Fields(engine::FieldVisitor& v) {
  v.Field("image", image);
  v.Field("text", text);
}

void InterractionObjectActionPopup::Fields(engine::FieldVisitor& v) {
  v.Field("descriptionText", descriptionText);
  v.Field("item", item);
  v.Field("itemsRoot", itemsRoot);
  v.Field("closeButtons", closeButtons);
  v.Field("header", header);
  v.Field("buttonText", buttonText);
  v.Field("itemSpacing", itemSpacing);
}

void InterractionObjectActionPopup::Start() {
  // The handlers capture this directly and must not outlive the popup, so their tokens are kept
  // for removal.
  for (const engine::Ref<engine::Button>& ref : closeButtons)
    if (engine::Button* button = ref.Get())
      closeTokens_.push_back(button->AddListener([this] { Close(); }));
  if (engine::Text* label = header.Get())
    label->SetText(Vorlane::getLocalizedString("interactive_obj_pirate_act_popup_header"));
  if (engine::Text* label = buttonText.Get())
    label->SetText(Vorlane::getLocalizedString("mission_ui_claim"));
}

void InterractionObjectActionPopup::OnDestroy() {
  size_t i = 0;
  for (const engine::Ref<engine::Button>& ref : closeButtons) {
    if (i >= closeTokens_.size()) break;
    if (engine::Button* button = ref.Get()) button->RemoveListener(closeTokens_[i]);
    ++i;
  }
}

void InterractionObjectActionPopup::Initialize(std::string_view description,
                                               const std::vector<RewardInfo>& rewardInfos,
                                               std::function<void()> onClose) {
  onCLose = std::move(onClose);
  if (engine::Text* label = descriptionText.Get()) label->SetText(description);
  engine::GameObject* root = itemsRoot.Get() ? itemsRoot.Get() : &gameObject();
  // Centres the rows around x = 0: three rewards at spacing 260 start at -260 and continue at 0
  // and 260, while two sit at -130 and 130. With no rewards the unsigned subtraction wraps, but
  // the loop does not run and the value goes unused.
  const float first = -0.5f * itemSpacing * static_cast<float>(rewardInfos.size() - 1);
  for (const RewardInfo& reward : rewardInfos) {
    // Without a row template the popup shows its description alone.
    if (!item) break;
    engine::GameObject* row = scene().Instantiate(*item.Get(), &root->transform());
    if (!row) continue;
    row->transform().SetLocalScale(engine::Vector3{1, 1, 1});
    if (auto* rect = row->GetComponent<engine::RectTransform>())
      rect->anchoredPosition = {first + itemSpacing * static_cast<float>(items_.size()), 0.0f};
    auto* view = row->GetComponent<InterractionObjectActionItem>();
    if (!view) continue;
    // A reward without a sprite name keeps whatever picture the template has.
    if (engine::Image* icon = view->image.Get(); icon && !reward.sprite.empty())
      icon->SetSprite(reward.sprite);
    if (engine::Text* amount = view->text.Get())
      amount->SetText(HealthBar::FormatNumber(reward.value));
    items_.emplace_back(view);
  }
}

void InterractionObjectActionPopup::Close() {
  if (closed_) return;
  // Set before the callback, so a Close called from inside it, or a tap on another close button,
  // returns at once.
  closed_ = true;
  // Calls a local copy, which stays valid if the callback replaces onCLose; after it only the
  // static event is used, no member of this popup.
  if (auto close = onCLose) close();
  OnClose.Raise();
}

}  // namespace game
