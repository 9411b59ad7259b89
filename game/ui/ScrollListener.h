#pragma once
// Sits on a scroll view's content and asks its ScrollEnabler to re-evaluate shortly after rows
// are added or removed (and, when asked, when the number of shown rows changes).

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace game {

class ScrollEnabler;

class ScrollListener : public engine::Component {
 public:
  /// Seconds between a change of the content's children and the re-evaluation.
  static constexpr float kDelay = 0.1f;
  /// Seconds between two counts of the active children.
  static constexpr float kCountPeriod = 1.0f;

  /// The enabler told (set by the enabler; else the first one above this object).
  engine::Ref<ScrollEnabler> enabler;
  /// Also count the active children once a second and re-evaluate when the count changes.
  bool countActiveChildren = false;

  void Fields(engine::FieldVisitor& v) override;
  void Start() override;
  void Update() override;

 private:
  int ActiveChildren() const;
  void Notify();

  int childCount_ = -1;
  int activeCount_ = -1;
  float pending_ = -1.0f;  // seconds left until the re-evaluation; below 0: none due
  float countTimer_ = 0.0f;
};

}  // namespace game
