/*
 * Plays the game unattended. Once per frame AfterFrame answers any open panels, then gives the
 * ship one job: an errand first, then loot that is nearer than the chosen enemy, then that enemy,
 * and otherwise the way back to its starting point. Event subscriptions count kills and sinkings;
 * the losing streak they keep makes NearestEnemyInReach turn to weaker prey. TrackProgress lists
 * loot the ship cannot get closer to, and NearestLootInReach passes over what is listed. The mode
 * kept from the previous frame matters too, since it decides when a fight may be broken off.
 */
#include "app/sim/Bot.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <limits>
#include <utility>

#include "app/sim/Steering.h"
#include "engine/core/EnumNames.h"
#include "engine/physics/Collider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiSystem.h"
#include "game/core/Currency.h"
#include "game/core/GameData.h"
#include "game/core/Wallet.h"
#include "game/enemies/Enemies.h"
#include "game/enemies/TypeEnemies.h"
#include "game/loot/RewardChestPanel.h"
#include "game/loot/TakeBarrels.h"
#include "game/loot/TakeCoin.h"
#include "game/loot/TakeLostedLoot.h"
#include "game/missions/Missions.h"
#include "game/missions/MissionsManager.h"
#include "game/offers/CustomRateUs.h"
#include "game/ship/CharacterHealth.h"
#include "game/ship/CharacterMovement.h"
#include "game/ship/CharacterShooting.h"
#include "game/ship/Farming.h"
#include "game/ship/RewardRessurectPanel.h"

namespace app {
namespace {

// Drops the height, so distances and ranges are measured across the sea.
engine::Vector3 Flat(engine::Vector3 v) {
  return engine::Vector3{v.x, 0.0f, v.z};
}

// An enemy's name, kind and level, formatted on the stack.
struct Description {
  char text[160];
};

// Returned by value, so the text lives in the temporary until the end of the calling statement.
// That is long enough for a Report call, but a pointer to it must not be kept.
Description Describe(const game::Enemies& enemy) {
  const std::string_view kind = engine::EnumToName(enemy.typeEnemy);
  Description out;
  // The kind is a string_view, which need not end in a zero, hence the explicit length. A text
  // beyond 159 characters is cut.
  std::snprintf(out.text, sizeof out.text, "%s (%.*s level %d)", enemy.gameObject().Name().c_str(),
                static_cast<int>(kind.size()), kind.data(), enemy.level);
  return out;
}

}  // namespace

Bot::Bot(engine::Runtime& runtime, std::function<void(const std::string&)> report)
    : runtime_(runtime), report_(std::move(report)) {
  // Room for a busy sea up front, so the lookups stop growing after the first frames.
  constexpr size_t kLookupRoom = 256;
  enemies_.reserve(kLookupRoom);
  spawns_.reserve(kLookupRoom);
  chests_.reserve(kLookupRoom);
  piles_.reserve(kLookupRoom);
  lost_.reserve(kLookupRoom);
  reportLine_.reserve(512);
  unreachable_.reserve(kLookupRoom);
  // Both handlers capture this, so the bot has to stay at the same address while it is subscribed.
  killed_ = engine::Subscription(game::Enemies::OnEnemyDie, [this](game::Enemies& enemy) {
    ++kills_;
    losingStreak_ = 0;
    Report("killed %s, kills %d", Describe(enemy).text, kills_);
  });
  sunk_ = engine::Subscription(game::CharacterHealth::CharacterDie, [this] {
    ++sinkings_;
    // Grows with each sinking and goes back to zero on a kill, so it counts sinkings since the
    // last victory rather than in total.
    ++losingStreak_;
    const game::Wallet* wallet = game::Wallet::Instance();
    Report("ship sunk with %d barrels on board, sinkings %d",
           wallet ? wallet->GetCount(game::Currency::Barrel) : 0, sinkings_);
  });
}

Bot::~Bot() = default;

void Bot::Report(const char* format, ...) {
  if (!report_) return;
  // Formatted on the stack into a line kept between reports, so a report allocates nothing once
  // the line has grown; a longer line is cut rather than spilled.
  char text[512];
  // The prefix length tells where the message begins: "t=12.3s " takes 8 characters and leaves 504
  // bytes for the message and its final zero.
  const int when = std::snprintf(text, sizeof text, "t=%.1fs ", runtime_.Clock().Time());
  va_list args;
  va_start(args, format);
  std::vsnprintf(text + when, sizeof text - static_cast<size_t>(when), format, args);
  va_end(args);
  reportLine_.assign(text);
  report_(reportLine_);
}

// Runs once per frame. The spawn watch and the panel answers come before the ship is looked up, so
// they go on while there is no ship or it is sinking, which is when a revive offer has to be
// answered.
void Bot::AfterFrame() {
  WatchSpawns();
  DeclineOffer();
  DeclineChestOffer();
  CloseRatingPrompt();
  TakeMissionReward();
  game::GameData* data = game::GameData::Instance();
  engine::GameObject* ship = data ? data->character.Get() : nullptr;
  if (!ship) {
    mode_ = Mode::NoShip;
    return;
  }
  if (ship_.Get() != ship) {  // a new island: a new ship and a new home
    ship_ = ship;
    anchor_ = Flat(ship->transform().Position());
    target_.Reset();
  }
  auto* health = ship->GetComponent<game::CharacterHealth>();
  auto* movement = ship->GetComponent<game::CharacterMovement>();
  auto* shooting = ship->GetComponent<game::CharacterShooting>();
  // A ship without movement or shooting is treated like a sunk one, so the code below can use both
  // pointers unchecked. The stick is centred so that the last steering input does not linger.
  if (!ship->ActiveInHierarchy() || (health && health->IsSinking()) || !movement || !shooting) {
    mode_ = Mode::Sunk;
    target_.Reset();
    CentreStick();
    return;
  }

  WatchHold(*ship);
  const engine::Vector3 at = Flat(ship->transform().Position());
  // Searched even when an errand will override the result, because the search also updates
  // wantedInReach_.
  game::Enemies* enemy = NearestEnemyInReach(at, movement->maxDistaceFromIsland);
  // An errand beats fighting and looting. Both targets are dropped, so the choice starts afresh
  // once it is over.
  if (errand_) {
    mode_ = Mode::Errand;
    target_.Reset();
    lootTarget_.Reset();
    Steer(*ship, *errand_);
    return;
  }
  if (enemy != target_.Get()) target_ = enemy;
  const auto* hold = ship->GetComponent<game::Farming>();
  const game::Wallet* wallet = game::Wallet::Instance();
  // Without a hold or a wallet there is no room, and only chests are looked for.
  const bool room = hold && wallet && wallet->GetCount(game::Currency::Barrel) < hold->HoldSize();
  engine::GameObject* loot = NearestLootInReach(at, movement->maxDistaceFromIsland, room);
  // Keep sailing for the loot chosen before unless the new one is clearly nearer, so two
  // pick-ups at about the same distance do not make the ship swing between them.
  if (engine::GameObject* kept = lootTarget_.Get(); kept && loot && kept != loot &&
                                                    kept->ActiveInHierarchy() &&
                                                    !IsUnreachable(kept->GetInstanceID())) {
    const float keptDistance = (Flat(kept->transform().Position()) - at).Magnitude();
    const float newDistance = (Flat(loot->transform().Position()) - at).Magnitude();
    // The new loot wins only if it is nearer by at least the margin. If the margin were 5, loot
    // kept at distance 30 would be given up for a rival at 25 or less.
    if (newDistance > keptDistance - kSwitchMargin) loot = kept;
  }
  lootTarget_ = loot;
  if (loot) {
    const engine::Vector3 lootAt = Flat(loot->transform().Position());
    // At equal distance the enemy wins.
    const bool nearer = !enemy || (lootAt - at).Magnitude() <
                                      (Flat(enemy->transform().Position()) - at).Magnitude();
    // Loot is taken between fights, never in the middle of one.
    if (nearer && mode_ != Mode::Firing) {
      // Called only on frames spent sailing for loot, but time passed in between still counts, as
      // the progress clock is not paused.
      TrackProgress(*loot, at);
      mode_ = Mode::Collecting;
      Steer(*ship, lootAt);
      return;
    }
  }
  if (enemy) {
    const engine::Vector3 enemyAt = Flat(enemy->transform().Position());
    const float distance = (enemyAt - at).Magnitude();
    const float radius = shooting->FiringRadius();
    // Two thresholds keep the ship from flickering between stopping and chasing: it stops once
    // inside kStopFraction of the firing radius, and then stays until the enemy is beyond the full
    // radius.
    const bool firing =
        mode_ == Mode::Firing ? distance <= radius : distance <= radius * kStopFraction;
    // Only stop where the island does not block the line of fire.
    if (firing && enemy->isBarrier()) {
      mode_ = Mode::Firing;
      CentreStick();
    } else {
      mode_ = Mode::Chasing;
      Steer(*ship, enemyAt);
    }
    return;
  }
  // Nothing to fight or collect: the ship goes home. Arrival has a tolerance, since steering would
  // hardly hit the exact point.
  if ((anchor_ - at).Magnitude() <= kArrivedDistance) {
    mode_ = Mode::Waiting;
    CentreStick();
  } else {
    mode_ = Mode::Returning;
    Steer(*ship, anchor_);
  }
}

// Makes one pass that keeps three candidates: the nearest enemy, the best one of the wanted kind
// and level, and the weakest. Returns null when none is in reach.
game::Enemies* Bot::NearestEnemyInReach(const engine::Vector3& ship, float sailingRange) {
  game::Enemies* nearest = nullptr;
  game::Enemies* nearestWanted = nullptr;
  game::Enemies* weakest = nullptr;
  float best = std::numeric_limits<float>::max();
  float bestWanted = best;
  const bool anyKind =
      !wantedKind_ || *wantedKind_ == static_cast<game::EnemyType>(-1);  // every kind counts
  enemies_.clear();
  runtime_.GetScene().FindObjectsOfType(enemies_);
  for (game::Enemies* enemy : enemies_) {
    if (enemy->IsDead() || !enemy->IsActiveAndEnabled() || enemy->gameObject().IsPendingDestroy())
      continue;
    const engine::Vector3 at = Flat(enemy->transform().Position());
    // The range is a circle around the world origin, not around the ship.
    if (at.Magnitude() >= sailingRange) continue;
    const float d = (at - ship).Magnitude();
    if (d < best) {
      best = d;
      nearest = enemy;
    }
    if (!weakest || enemy->level < weakest->level) weakest = enemy;
    const bool wanted =
        (anyKind || enemy->typeEnemy == *wantedKind_) && enemy->level >= wantedLevel_;
    // Of the enemies that count, the easiest: a stronger one may be needed by a later mission
    // and takes long to come back.
    const float score = d + kLevelDistance * static_cast<float>(enemy->level - wantedLevel_);
    // The score adds kLevelDistance for each level above the wanted one. If that were 10 and level
    // 2 were wanted, a level 2 enemy 40 away would score 40 and beat a level 4 enemy 25 away,
    // which scores 45.
    if (wanted && score < bestWanted) {
      bestWanted = score;
      nearestWanted = enemy;
    }
  }
  // Set before the fallbacks below, so it tells whether a wanted enemy is in reach even when
  // another one is returned.
  wantedInReach_ = nearestWanted != nullptr;
  // Sunk again and again without a kill: easier prey first, for the gold to grow stronger.
  if (losingStreak_ >= kLosingStreak && weakest) return weakest;
  return nearestWanted ? nearestWanted : nearest;
}

// Chests always count; barrel piles and lost loot count only while the hold has room. All three
// share one best distance, so the result is the nearest of them together, or null.
engine::GameObject* Bot::NearestLootInReach(const engine::Vector3& ship, float sailingRange,
                                            bool holdHasRoom) {
  engine::GameObject* nearest = nullptr;
  float best = std::numeric_limits<float>::max();
  auto consider = [&](engine::GameObject& object) {
    const engine::Vector3 at = Flat(object.transform().Position());
    if (!object.ActiveInHierarchy() || object.IsPendingDestroy() || at.Magnitude() >= sailingRange)
      return;
    // A chest waiting behind its advert panel has its collider off.
    if (const auto* collider = object.GetComponent<engine::Collider>();
        collider && !collider->IsEnabled())
      return;
    const float d = (at - ship).Magnitude();
    if (d < best) {
      best = d;
      nearest = &object;
    }
  };
  engine::Scene& scene = runtime_.GetScene();
  auto reachable = [this](const engine::GameObject& object) {
    return !IsUnreachable(object.GetInstanceID());
  };
  chests_.clear();
  scene.FindObjectsOfType(chests_);
  for (game::TakeCoin* chest : chests_)
    if (!chest->IsOpen() && reachable(chest->gameObject())) consider(chest->gameObject());
  if (!holdHasRoom) return nearest;
  piles_.clear();
  scene.FindObjectsOfType(piles_);
  for (game::TakeBarrels* pile : piles_)
    if (!pile->IsTaken() && reachable(pile->gameObject())) consider(pile->gameObject());
  lost_.clear();
  scene.FindObjectsOfType(lost_);
  for (game::TakeLostedLoot* pile : lost_)
    if (!pile->IsTaken() && reachable(pile->gameObject())) consider(pile->gameObject());
  return nearest;
}

void Bot::TrackProgress(const engine::GameObject& loot, engine::Vector3 ship) {
  const int id = loot.GetInstanceID();
  const float now = runtime_.Clock().Time();
  const float distance = (Flat(loot.transform().Position()) - ship).Magnitude();
  // Progress is measured against the best distance so far, not the last one. A ship drifting to
  // and fro along a shore therefore does not restart the clock; only a gain of more than
  // kProgressDistance, or a different loot, does.
  if (id != lootId_ || distance < bestDistance_ - kProgressDistance) {
    lootId_ = id;
    bestDistance_ = distance;
    progressTime_ = now;
  } else if (now - progressTime_ > kStuckSeconds) {
    // Held up by the shore or a building on the way: try other loot first.
    if (!IsUnreachable(id)) unreachable_.push_back(id);
    // Forgetting the id makes the next call begin a new measurement.
    lootId_ = 0;
  }
}

// The list holds instance ids rather than pointers, so loot destroyed later leaves nothing
// dangling in it.
bool Bot::IsUnreachable(int id) const {
  return std::find(unreachable_.begin(), unreachable_.end(), id) != unreachable_.end();
}

void Bot::DeclineChestOffer() {
  auto* panel = runtime_.GetScene().FindObjectOfType<game::RewardChestPanel>();
  // The offer is left alone until its close button is shown.
  if (!panel || !panel->IsCloseShown()) return;
  // If the advert button is missing or the click is not taken, the code falls through and declines
  // instead.
  if (acceptAdverts_) {
    if (engine::Button* take = panel->takeButton.Get();
        take && runtime_.Service<engine::UiSystem>().Click(*take)) {
      ++accepted_;
      Report("watched the chest advert");
      return;
    }
  }
  engine::GameObject* close = panel->closeButton.Get();
  auto* button = close ? close->GetComponentInChildren<engine::Button>(true) : nullptr;
  // Closing the panel directly is the fallback, so a button that cannot be clicked does not leave
  // the offer standing in the bot's way.
  if (!button || !runtime_.Service<engine::UiSystem>().Click(*button)) panel->Close();
  ++declined_;
  Report("declined the chest advert offer");
}

void Bot::WatchHold(engine::GameObject& ship) {
  const game::Wallet* wallet = game::Wallet::Instance();
  const auto* hold = ship.GetComponent<game::Farming>();
  if (!wallet || !hold) return;
  const int barrels = wallet->GetCount(game::Currency::Barrel);
  mostBarrels_ = std::max(mostBarrels_, barrels);
  if (barrels > hold->HoldSize()) {
    // Only the first overfull frame is reported, while the counter goes on counting such frames.
    if (overfull_ == 0)
      Report("the hold carries %d barrels, more than its size %d", barrels, hold->HoldSize());
    ++overfull_;
  }
}

void Bot::Steer(engine::GameObject& ship, engine::Vector3 toward) {
  SteerShip(runtime_, ship, toward);
}

void Bot::CloseRatingPrompt() {
  // The rating prompt stops the joystick and the interface until it is closed.
  auto* prompt = runtime_.GetScene().FindObjectOfType<game::CustomRateUs>();
  engine::Button* close = prompt ? prompt->Close.Get() : nullptr;
  if (!close || !close->gameObject().ActiveInHierarchy()) return;
  // A click that is not taken goes unreported, and the prompt is tried again next frame.
  if (runtime_.Service<engine::UiSystem>().Click(*close)) Report("closed the rating prompt");
}

void Bot::DeclineOffer() {
  auto* panel = runtime_.GetScene().FindObjectOfType<game::RewardRessurectPanel>(true);
  if (!panel || !panel->IsOpen()) return;
  // Works like the chest offer: accept if allowed and possible, otherwise decline through the
  // button, or by closing the panel directly.
  if (acceptAdverts_) {
    if (engine::Button* revive = panel->reviveButton.Get();
        revive && runtime_.Service<engine::UiSystem>().Click(*revive)) {
      ++accepted_;
      Report("watched the revive advert");
      return;
    }
  }
  engine::Button* decline = panel->closeButton.Get();
  if (!decline || !runtime_.Service<engine::UiSystem>().Click(*decline)) panel->Close();
  ++declined_;
  Report("declined the revive offer");
}

void Bot::TakeMissionReward() {
  // As a player does: the mission-complete popup opens the mission window, whose claim button
  // takes the reward.
  auto* panel = runtime_.GetScene().FindObjectOfType<game::Missions>();
  engine::GameObject* popup = panel ? panel->RewardPopup.Get() : nullptr;
  if (!popup) return;
  engine::UiSystem& ui = runtime_.Service<engine::UiSystem>();
  if (popup->ActiveInHierarchy()) {
    // The result is ignored on purpose of the next step: whether the claim button can be clicked
    // decides if the reward is taken.
    if (engine::Button* open = panel->rewardPopupButton.Get()) ui.Click(*open);
  } else {
    // A mission finished while something else held the screen (the rating prompt) gets no
    // popup: the mission panel opens the window with the claim button all the same.
    game::MissionsManager* manager = game::MissionsManager::Instance();
    if (!manager || !manager->IsCurrentMissionCompleted()) return;
    engine::Button* open = panel->openMainButton.Get();
    if (!open || !ui.Click(*open)) return;
  }
  engine::Button* claim = panel->TakeRewardBtn.Get();
  // The claim is tried in the same frame as the opening. If the click is refused nothing is
  // counted, and the next frame starts over.
  if (!claim || !ui.Click(*claim)) return;
  ++missionsTaken_;
  // The index counts from zero, so one is added for the report.
  Report("took the reward of mission %d, now on mission %d", missionsTaken_,
         game::MissionsManager::GetCurrentMissionIdx() + 1);
}

// Keeps a small state per spawn point: 0 for no enemy seen yet, 1 for an enemy present, 2 for one
// that has gone. Only a step from 2 back to 1 is a respawn. Frames with none, enemy, enemy, none,
// enemy give the states 0, 1, 1, 2, 1 and count one respawn.
void Bot::WatchSpawns() {
  spawns_.clear();
  runtime_.GetScene().FindObjectsOfType(spawns_);
  for (game::TypeEnemies* spawn : spawns_) {
    engine::GameObject* current = spawn->currentEnemy.Get();
    const int id = spawn->gameObject().GetInstanceID();
    int& state = spawnState_[id];  // the first enemy of a spawn point is no respawn
    if (current && state == 2) {
      ++respawns_;
      const auto* enemy = current->GetComponent<game::Enemies>();
      Report("respawned %s at %s", enemy ? Describe(*enemy).text : current->Name().c_str(),
             spawn->gameObject().Name().c_str());
    }
    if (current)
      state = 1;
    else if (state == 1)
      state = 2;
  }
}

}  // namespace app
