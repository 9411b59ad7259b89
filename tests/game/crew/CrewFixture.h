#pragma once
// A small runtime for the crew's tests: the publisher's test kit, the services (GameData, the
// wallet, the crew manager), a player ship built in code, captured warnings, and helpers that
// install small tables in place of the shipped ones.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/prefs/Preferences.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/Scene.h"
#include "engine/time/DeviceClock.h"
#include "game/RegisterComponents.h"
#include "game/core/GameData.h"
#include "game/core/TableLoader.h"
#include "game/core/Utils.h"
#include "game/core/Wallet.h"
#include "game/crew/BankChestConfig.h"
#include "game/crew/CharacterSkillsConfig.h"
#include "game/crew/CharactersConfig.h"
#include "game/crew/CrewManager.h"
#include "game/publisher/Vorlane.h"
#include "game/publisher/VorlaneTestKit.h"
#include "game/ship/CharacterHealth.h"
#include "game/ship/CharacterMovement.h"
#include "game/ship/CharacterShooting.h"
#include "game/ship/Farming.h"

namespace game::testing {

class CrewFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterComponents();
    MakeRuntime();
    previousSink_ = engine::Log::SetSink([this](engine::LogLevel level, std::string_view line) {
      if (level != engine::LogLevel::Debug) warnings_.emplace_back(line);
    });
  }
  void TearDown() override {
    runtime_.reset();
    engine::Log::SetSink(previousSink_);
    Vorlane::SetKit(nullptr);
    Utils::ResetCachedTexts();
  }

  /// A fresh runtime with the given store contents carried over (a restart).
  void MakeRuntime(const std::vector<std::pair<std::string, std::string>>& keep = {}) {
    runtime_.reset();
    engine::RuntimeConfig config;
    config.assetsDir = SEVEN_ASSETS_DIR;
    config.deviceClock = std::make_unique<engine::ManualClock>();
    runtime_ = std::make_unique<engine::Runtime>(std::move(config));
    kit_ = &VorlaneTestKit::Install();
    kit_->SetRecordQueries(false);
    Utils::ResetCachedTexts();
    for (const auto& [key, value] : keep) prefs().SetString(key, value);
  }

  /// The services and a ship; the crew manager is added last, as the scene file lists it.
  CrewManager& MakeServices() {
    engine::GameObject& services = scene().CreateObject("GameServices");
    data_ = &services.AddComponent<GameData>();
    wallet_ = &services.AddComponent<Wallet>();
    MakeShip();
    data_->character = ship_;
    crew_ = &services.AddComponent<CrewManager>();
    return *crew_;
  }

  void MakeShip() {
    engine::GameObject& ship = scene().CreateObject("Ship", nullptr, false);
    movement_ = &ship.AddComponent<CharacterMovement>();
    farming_ = &ship.AddComponent<Farming>();
    health_ = &ship.AddComponent<CharacterHealth>();
    shooting_ = &ship.AddComponent<CharacterShooting>();
    ship.SetActive(true);
    ship_ = &ship;
  }

  /// Installs a character table of (id, profession, special skills) rows.
  void UseCharacters(const std::vector<CharacterData>& rows) {
    auto table = std::make_shared<CharactersConfig>();
    table->BuiltIn().characters = rows;
    rt().Service<TableLoader>().Put<CharactersConfig>("characters_config", table);
  }
  /// Installs a skill table; returns it for further changes.
  CharacterSkillsConfig& UseSkills(CharacterSkillsConfigData data) {
    auto table = std::make_shared<CharacterSkillsConfig>();
    table->BuiltIn() = std::move(data);
    rt().Service<TableLoader>().Put<CharacterSkillsConfig>("character_skills_config", table);
    return *table;
  }
  BankChestConfig& UseChests(BankChestConfigData data) {
    auto table = std::make_shared<BankChestConfig>();
    table->BuiltIn() = std::move(data);
    rt().Service<TableLoader>().Put<BankChestConfig>("bank_chest_config", table);
    return *table;
  }

  static CharacterData Character(std::string id, ProfessionType profession,
                                 std::vector<SpecialSkillType> skills = {}) {
    CharacterData row;
    row.id = std::move(id);
    row.iconName = "crew/portrait_unknown";
    row.profession = profession;
    row.specialSkills = std::move(skills);
    return row;
  }

  /// The stored roster as (id, rare, level, equipped) tuples in stored order.
  std::string StoredRoster() { return prefs().GetString("crew_member_list_data"); }

  void Frames(int count) { rt().RunFrames(count, 0.02f); }

  bool HasWarning(std::string_view part) const {
    for (const std::string& line : warnings_)
      if (line.find(part) != std::string::npos) return true;
    return false;
  }

  engine::Runtime& rt() { return *runtime_; }
  engine::Scene& scene() { return runtime_->GetScene(); }
  engine::Preferences& prefs() { return runtime_->Prefs(); }
  VorlaneTestKit& kit() { return *kit_; }
  Wallet& wallet() { return *wallet_; }
  GameData& data() { return *data_; }

  std::unique_ptr<engine::Runtime> runtime_;
  VorlaneTestKit* kit_ = nullptr;
  GameData* data_ = nullptr;
  Wallet* wallet_ = nullptr;
  CrewManager* crew_ = nullptr;
  engine::GameObject* ship_ = nullptr;
  CharacterMovement* movement_ = nullptr;
  Farming* farming_ = nullptr;
  CharacterHealth* health_ = nullptr;
  CharacterShooting* shooting_ = nullptr;
  std::vector<std::string> warnings_;
  engine::LogSink previousSink_;
};

}  // namespace game::testing
