#pragma once
// Missions: what a mission asks of the player. A condition has a target and a progress counter
// that one game event moves while its mission is live; each kind derives from this base and is
// created by name from the mission tables ("$type": "MissionConditionKill").
//
// Rules:
//  - Live from Initialize to Deinitialize; it listens to its event only in that span.
//  - Every counted change goes through OnCurrentProgressChanged: clamp to the target, save to the
//    island's single progress slot, raise OnProgress, and at the target raise OnComplete once.
//  - A condition already at its target when made live is finished at once, with no events.
//  - The run-time fields (progress, finished) are rebuilt from the store by every Initialize.

#include <string>

#include "engine/content/FieldVisitor.h"
#include "engine/core/Event.h"

namespace game {

class MissionConditionBase {
 public:
  virtual ~MissionConditionBase() = default;

  /// Raised on every counted change of progress.
  static inline engine::Event<MissionConditionBase&> OnProgress;
  /// Raised once when progress reaches the target.
  static inline engine::Event<MissionConditionBase&> OnComplete;

  /// The icon's sprite name once found in the interface atlas; empty when it is missing.
  std::string icon;
  /// The progress value that completes the condition.
  int target = 0;
  /// The name of the icon's sprite in the interface atlas.
  std::string iconName;
  /// Progress towards `target`; never above it once saved.
  int currentProgress = 0;
  /// Set once progress reaches `target`.
  bool isFinished = false;

  bool IsFinished() const { return isFinished; }
  int CurrentProgress() const { return currentProgress; }
  const std::string& Icon() const { return icon; }
  int Target() const { return target; }
  const std::string& IconName() const { return iconName; }
  /// The text the missions panel shows (GetLocalization()).
  std::string Description() const { return GetLocalization(); }

  // --- overridable steps, in slot order ---
  /// Makes the condition live: icon, progress from its source, finished flag, one progress
  /// report when unfinished, the find button hidden. Kinds then subscribe to their event.
  virtual void Initialize();
  /// Ends the kind's subscriptions (nothing in the base).
  virtual void Deinitialize() {}
  /// The analytics identifier ("Kill_Shark_lvl2_10"); empty in the base.
  virtual std::string GetDescription() const { return {}; }
  /// The localised mission text; empty in the base.
  virtual std::string GetLocalization() const { return {}; }
  /// Writes `currentProgress` to the island's progress slot.
  virtual void SaveCurrentProgress();
  /// Reads the island's progress slot (counted kinds); measured kinds read their game value.
  virtual void LoadCurrentProgress();
  /// Clamps, saves, reports progress, and completes at the target (nothing once finished).
  virtual void OnCurrentProgressChanged();

  /// The fields of the mission tables: description (not stored), target, iconName, then the
  /// kind's own members.
  virtual void Fields(engine::FieldVisitor& v);

  /// The island's location id: the active scene's number.
  static int Location();
  /// Shows or hides the HUD's find-mission button (GameData.findMissionArrow); nothing while
  /// the scene is being torn down.
  static void SetFindButtonShown(bool shown);
  /// Set by the manager while its scene is torn down: conditions then leave the scene alone.
  static inline bool sceneTearingDown = false;
};

}  // namespace game
