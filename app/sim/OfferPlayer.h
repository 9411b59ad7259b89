#pragma once
// A scripted player of the advert offers and the interactive sea objects for the headless
// simulator (--play-offers): it takes every gift the moment its button shows and watches its
// advert, visits each interactive object in turn (the ship is put next to it), talks to it,
// takes a choice (plain and advert-paid ones in turn) and claims the reward popup, and opens
// the shipyard's coin chests whenever one is left. It reports what each flow paid, one line
// each, and at start the state every object resumed in, so a run with a data folder shows the
// progress surviving a restart. Adverts are the publisher kit's simulated ones.

#include <functional>
#include <string>

#include "engine/core/Ref.h"
#include "engine/scene/GameObject.h"

namespace engine {
class Runtime;
class Selectable;
}  // namespace engine

namespace game {
class FlowingObjectInteraction;
}

namespace app {

class OfferPlayer {
 public:
  OfferPlayer(engine::Runtime& runtime, std::function<void(const std::string&)> report);

  /// One decision, after a frame.
  void AfterFrame();

  int GiftsWatched() const { return gifts_; }
  int ObjectsRewarded() const { return rewarded_; }
  int ChestsOpened() const { return chests_; }

  /// Game seconds between two visits, and the longest wait for a floating button.
  static constexpr float kVisitEverySeconds = 4.0f;
  static constexpr float kButtonWaitSeconds = 3.0f;
  /// Game seconds between two coin-chest taps.
  static constexpr float kChestEverySeconds = 30.0f;

 private:
  void Report(const std::string& what);
  void ReportResumedStates();
  void PlayGift();
  void PlayObjects();
  void PlayChest();
  bool Press(engine::Selectable* widget);
  std::string WalletText() const;

  engine::Runtime& runtime_;
  std::function<void(const std::string&)> report_;
  engine::Ref<engine::GameObject> reportedScene_;
  engine::Ref<game::FlowingObjectInteraction> visiting_;
  std::string lastChoiceAt_;
  int nextObject_ = 0;
  float visitStarted_ = -1.0f;
  float lastVisit_ = 0.0f;
  float lastChest_ = 0.0f;
  bool giftPanelSeen_ = false;
  int choiceCount_ = 0;
  int gifts_ = 0;
  int rewarded_ = 0;
  int chests_ = 0;
};

}  // namespace app
