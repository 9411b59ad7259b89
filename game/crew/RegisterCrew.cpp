/*
 * Enters the crew component types in the global component registry, pairing each C++ type with a
 * string name. The strings are separate from the class names as far as the compiler is concerned,
 * so a renamed class still compiles with its old string. Content refers to the string, which
 * therefore has to stay as it is when a class is renamed.
 */
#include "game/crew/RegisterCrew.h"

#include "engine/content/ComponentRegistry.h"
#include "game/crew/AddedStatsCell.h"
#include "game/crew/BankChooseChestPopup.h"
#include "game/crew/BankOpenChestCompletePopup.h"
#include "game/crew/BankOpenChestPopup.h"
#include "game/crew/ButtonBankChooseChest.h"
#include "game/crew/ButtonChest.h"
#include "game/crew/ButtonCrew.h"
#include "game/crew/CrewManager.h"
#include "game/crew/CrewMemberCell.h"
#include "game/crew/CrewMemberUpgradePopup.h"
#include "game/crew/CrewPopup.h"
#include "game/crew/EquppedSlotController.h"
#include "game/crew/SpecialSkillCell.h"

namespace game {

void RegisterCrewComponents() {
  engine::ComponentRegistry& registry = engine::ComponentRegistry::Global();
  registry.Register<CrewManager>("CrewManager");
  registry.Register<CrewMemberCell>("CrewMemberCell");
  // The unusual spelling is part of the registered name; correcting it here alone would break the
  // match with content that uses it.
  registry.Register<EquppedSlotController>("EquppedSlotController");
  registry.Register<AddedStatsCell>("AddedStatsCell");
  registry.Register<SpecialSkillCell>("SpecialSkillCell");
  registry.Register<CrewPopup>("CrewPopup");
  registry.Register<CrewMemberUpgradePopup>("CrewMemberUpgradePopup");
  registry.Register<BankOpenChestPopup>("BankOpenChestPopup");
  registry.Register<BankOpenChestCompletePopup>("BankOpenChestCompletePopup");
  registry.Register<BankChooseChestPopup>("BankChooseChestPopup");
  registry.Register<ButtonBankChooseChest>("ButtonBankChooseChest");
  registry.Register<ButtonChest>("ButtonChest");
  registry.Register<ButtonCrew>("ButtonCrew");
}

}  // namespace game
