#pragma once
// A building's zone: a trigger in front of the building that reacts to the ship's zone collider
// (the ship part carrying CharacterPlaceholderCollider). Entering shows the build panel while the
// building is unbuilt and the kind's window once it is built; leaving hides both. Each kind
// names its building (through GameData), its window (through the UI manager) and whether the
// ship is repaired quickly while it stays.

#include "engine/scene/Component.h"

namespace engine {
class Collider;
class GameObject;
}  // namespace engine

namespace game {

class BuildingBase;

class IEnterBuildingPlaceholders : public engine::Component {
 public:
  /// The ship entered: panel or window as the level says; the panel's zone flag is set.
  virtual void EnterBuildingPlaceholder(engine::Collider& collider);
  /// The ship left: panel and window hidden; the zone flag is cleared.
  virtual void ExitBuildingPlaceholder(engine::Collider& collider);
  /// The same showing as entering, for a tap on the building (no ship check, no flag).
  virtual void ActivatePlaceHolderByTab();

  /// The building this zone belongs to, or nullptr.
  virtual BuildingBase* Building() const = 0;
  /// The kind's window object (built buildings), or nullptr.
  virtual engine::GameObject* Window() const = 0;

  /// True for the ship's zone collider.
  static bool IsShip(const engine::Collider& collider);

  void OnTriggerEnter(engine::Collider& other) override { EnterBuildingPlaceholder(other); }
  void OnTriggerExit(engine::Collider& other) override { ExitBuildingPlaceholder(other); }
  void OnTriggerStay(engine::Collider& other) override;

 protected:
  /// The lighthouse shows its panel at every level.
  virtual bool PanelAtEveryLevel() const { return false; }
  /// The shipyard, marketplace and lighthouse repair the ship quickly while it stays.
  virtual bool RegeneratesShip() const { return false; }
  /// Called after the panel or window was shown (the lighthouse re-applies its last-level look).
  virtual void AfterShown() {}

 private:
  void ShowForLevel();
};

}  // namespace game
