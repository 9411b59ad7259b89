#pragma once
// Interactive sea objects: one choice of an object's dialog. Applying it grants its rewards in
// order; AdsActionMediator grants them only after a rewarded advert watched to the end.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/FieldVisitor.h"
#include "game/core/Polymorphic.h"
#include "game/interactive/FindingObjectAction.h"

namespace game {

class ActionMediator : public std::enable_shared_from_this<ActionMediator> {
 public:
  /// What the choice grants, applied in order.
  std::vector<Polymorphic<FindingObjectAction>> actions;
  /// The id under which the choice is marked applied on its object.
  std::string id;
  /// Localisation key of the reward popup's text for this choice.
  std::string description;
  /// This choice's own button template; empty uses the dialog's default button.
  std::string buttonTemplate;
  /// Localisation suffix of the button's label ("interactive_obj_" + it); empty keeps the
  /// button template's own. One default button can so serve every choice.
  std::string buttonTxt;

  virtual ~ActionMediator() = default;

  /// Grants every reward and then calls `onApplied`. `onIncomplete` runs instead when the
  /// rewards did not arrive (a skipped advert).
  virtual void Apply(std::function<void()> onApplied = {}, std::function<void()> onIncomplete = {});
  /// Whether the choice waits for an advert (the dialog shows the loading look for it).
  virtual bool IsAdvertPaid() const { return false; }

  virtual void Fields(engine::FieldVisitor& v);

  /// Grants every reward in order, with no advert.
  void ApplyActions() const;
};

class AdsActionMediator : public ActionMediator {
 public:
  static constexpr std::string_view kPlacement = "ad_rewarded_interactive_object";

  void Apply(std::function<void()> onApplied = {},
             std::function<void()> onIncomplete = {}) override;
  bool IsAdvertPaid() const override { return true; }
};

/// Makes the choice kinds creatable by name in content ("$type").
void RegisterActionMediators();

}  // namespace game
