#pragma once
// Interactive sea objects: the reward popup that a PopupShowState opens. It lists the rewards of
// a choice (icon and amount per row) under a description; any of its close buttons runs the
// owner's close callback and then raises the static OnClose, which every AcceptPopupTrigger
// waiting in any object hears.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/FieldVisitor.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace game {

/// One reward row: the amount and its icon.
struct RewardInfo {
  float value = 0.0f;
  std::string sprite;
};

/// One row of the popup.
class InterractionObjectActionItem : public engine::Component {
 public:
  engine::Ref<engine::Image> image;
  engine::Ref<engine::Text> text;

  void Fields(engine::FieldVisitor& v) override;
};

class InterractionObjectActionPopup : public engine::Component {
 public:
  /// Raised after every close of any reward popup.
  static inline engine::Event<> OnClose;

  engine::Ref<engine::Text> descriptionText;
  /// The row template (an InterractionObjectActionItem).
  engine::TemplateRef item;
  engine::Ref<engine::GameObject> itemsRoot;
  std::vector<engine::Ref<engine::Button>> closeButtons;
  engine::Ref<engine::Text> header;
  engine::Ref<engine::Text> buttonText;
  /// Distance between the centres of neighbouring rows, laid out side by side.
  float itemSpacing = 260.0f;
  /// Runs on close, before OnClose.
  std::function<void()> onCLose;

  /// Sets the description and creates one row per reward.
  void Initialize(std::string_view description, const std::vector<RewardInfo>& rewardInfos,
                  std::function<void()> onClose);
  /// The close buttons' handler; a second close does nothing.
  void Close();
  /// The rows created by Initialize.
  const std::vector<engine::Ref<InterractionObjectActionItem>>& Items() const { return items_; }

  void Fields(engine::FieldVisitor& v) override;
  void Start() override;
  void OnDestroy() override;

 private:
  std::vector<engine::Ref<InterractionObjectActionItem>> items_;
  std::vector<engine::EventToken> closeTokens_;
  bool closed_ = false;
};

}  // namespace game
