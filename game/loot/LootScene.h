#pragma once
// Loot: what every pick-up looks up in the island scene — the game state object, the player
// ship's parts, the main canvas — each nullptr when the scene has none.

namespace engine {
class Scene;
struct TemplateRef;
class Transform;
}  // namespace engine

namespace game {

class CharacterHealth;
class CharacterShooting;
class Farming;
class GameData;
class HealthBar;

class LootScene {
 public:
  LootScene() = delete;

  static GameData* Data(engine::Scene& scene);
  /// The ship's hold (GameData.character's Farming, else the scene's first).
  static Farming* Hold(engine::Scene& scene);
  static CharacterShooting* Gunnery(engine::Scene& scene);
  /// The ship's floating bar, where "+gold" and "+barrels" pop up.
  static HealthBar* ShipBar(engine::Scene& scene);
  /// GameData's main canvas.
  static engine::Transform* MainCanvas(engine::Scene& scene);
  /// A pick-up's burst `fx` where `at` stands, gone after two seconds; nothing when unnamed.
  static void Burst(engine::Scene& scene, engine::TemplateRef& fx, const engine::Transform& at);
};

}  // namespace game
