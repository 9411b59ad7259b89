#pragma once
// Missions: upgrade one ship stat at the shipyard. Measured: the progress is the stored level of
// that stat, re-read after every ship upgrade; other stats growing move nothing.

#include <optional>
#include <string>

#include "engine/core/Event.h"
#include "game/buildings/CellType.h"
#include "game/missions/MissionConditionBase.h"

namespace game {

class MissionConditionUpgradeShip : public MissionConditionBase {
 public:
  CellType upgradeType = CellType::None;

  void Initialize() override;
  void Deinitialize() override;
  std::string GetDescription() const override;
  std::string GetLocalization() const override;
  void LoadCurrentProgress() override;
  void Fields(engine::FieldVisitor& v) override;

  /// The ship's stored level in `type`; nullopt for None and Visual (no stat level).
  static std::optional<int> StatLevel(CellType type);

 private:
  engine::Subscription subscription_;
};

}  // namespace game
