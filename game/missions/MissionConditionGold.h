#pragma once
// Missions: collect gold: every gold increase of the wallet counts, whatever its reason.

#include <string>

#include "engine/core/Event.h"
#include "game/missions/MissionConditionBase.h"

namespace game {

class MissionConditionGold : public MissionConditionBase {
 public:
  void Initialize() override;
  void Deinitialize() override;
  std::string GetDescription() const override;
  std::string GetLocalization() const override;

  void Fields(engine::FieldVisitor& v) override;

 private:
  engine::Subscription subscription_;
};

}  // namespace game
