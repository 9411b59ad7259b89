#pragma once
// The missions tests' runtime: the combat fixture's world (GameData, wallet, camera, ship and
// enemies in code) plus a recorder of the conditions' progress and completion events, and
// helpers that build mission lists from table text. Without a loaded scene the location id is
// the runtime's "no scene" number; every key is read through the same accessors the game uses.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"
#include "game/core/GameData.h"
#include "game/core/JsonConvert.h"
#include "game/core/TableLoader.h"
#include "game/missions/MissionConditionBase.h"
#include "game/missions/MissionsContainer.h"
#include "game/missions/MissionsManager.h"
#include "tests/game/enemies/CombatFixture.h"

namespace game::testing {

class MissionsFixture : public CombatFixture {
 protected:
  void SetUp() override {
    CombatFixture::SetUp();
    Record();
  }
  void TearDown() override {
    progress_.Reset();
    complete_.Reset();
    CombatFixture::TearDown();
  }

  /// Records "progress N" and "complete N" in the order the conditions raise them.
  void Record() {
    progress_ =
        engine::Subscription(MissionConditionBase::OnProgress, [this](MissionConditionBase& c) {
          events_.push_back("progress " + std::to_string(c.CurrentProgress()));
        });
    complete_ =
        engine::Subscription(MissionConditionBase::OnComplete, [this](MissionConditionBase& c) {
          events_.push_back("complete " + std::to_string(c.CurrentProgress()));
        });
  }

  static int Location() { return MissionConditionBase::Location(); }
  static int Slot() { return GameData::GetMissionConditionProgress(Location()); }

  /// A condition read from one table entry (a JSON object with its "$type").
  static std::shared_ptr<MissionConditionBase> Condition(std::string_view json) {
    auto data = JsonConvert::DeserializeObject<MissionsContainerConfigData>(
        "{\"missions\": [{\"condition\": " + std::string(json) + "}]}", "test");
    EXPECT_TRUE(data.has_value()) << json;
    if (!data || data->missions.empty()) return nullptr;
    return data->missions[0].condition.Shared();
  }

  /// A mission list for this runtime's location, shared as table `name`.
  std::shared_ptr<MissionsContainer> PutList(std::string_view name, std::string_view missionsJson,
                                             int locationId) {
    auto container = std::make_shared<MissionsContainer>();
    const std::string text = "{\"locationId\": " + std::to_string(locationId) +
                             ", \"missions\": " + std::string(missionsJson) + "}";
    std::vector<std::string> errors;
    EXPECT_TRUE(JsonConvert::Populate(
        text, "test", [&](engine::FieldVisitor& v) { container->Fields(v); }, &errors))
        << (errors.empty() ? "" : errors[0]);
    rt().Service<TableLoader>().Put(name, container);
    return container;
  }

  /// A manager over table `name`; it runs its first frame (Start makes the mission live).
  MissionsManager& MakeManager(std::string_view name) {
    engine::GameObject& object = scene().CreateObject("Missions", nullptr, false);
    MissionsManager& manager = object.AddComponent<MissionsManager>();
    manager.containers = {std::string(name)};
    object.SetActive(true);
    Frames(1);
    return manager;
  }

  std::vector<std::string> events_;

 private:
  engine::Subscription progress_;
  engine::Subscription complete_;
};

}  // namespace game::testing
