#pragma once
// Missions: raise the brothel's capacity level (measured, so a level bought earlier counts).

#include <string>

#include "engine/core/Event.h"
#include "game/missions/MissionConditionBase.h"

namespace game {

class MissionConditionsBrothelCapacity : public MissionConditionBase {
 public:
  void Initialize() override;
  void Deinitialize() override;
  std::string GetDescription() const override;
  std::string GetLocalization() const override;
  void LoadCurrentProgress() override;
  void Fields(engine::FieldVisitor& v) override;

 private:
  engine::Subscription subscription_;
};

}  // namespace game
