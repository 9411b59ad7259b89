#pragma once
// Loot: one record of the loot a killed enemy dropped — a barrel pile or a coin chest — and the
// object spawned for it in this run. Its stored form is "barrels;coins;x;y;z", the two counts in
// plain decimal and the position with up to seven significant digits ("0;35;12.5;0;-40.25").

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

namespace engine {
class GameObject;
class Scene;
class Template;
}  // namespace engine

namespace game {

class GameData;

struct DroppedLoot {
  static constexpr char Separator = ';';

  /// Barrels in the pile; 0 for a coin chest.
  int barrels = 0;
  /// Gold in the chest; 0 for a barrel pile.
  int coins = 0;
  engine::Vector3 position;
  /// The loot object spawned for this record in this run, or none.
  engine::Ref<engine::GameObject> spawnedObject;

  DroppedLoot() = default;
  DroppedLoot(int barrels, int coins, float x, float y, float z);

  /// The record stored as `rawData`; none when it does not split into five valid numbers.
  static std::optional<DroppedLoot> Parse(std::string_view rawData);
  /// The stored form.
  std::string SaveToRawData() const;
  /// Replaces the record's object with a new one from `tmpl` (none: GameData's chest for no
  /// barrels, else its barrel pile) at `position`, holding this record's gold or barrels.
  void Spawn(engine::Scene& scene, GameData& data, const engine::Template* tmpl);
  /// Brings the record up to date with its object before a save: false when what it describes
  /// has already been paid out (a chest opening, an emptied pile), so it must not come back.
  bool RefreshFromObject();
};

}  // namespace game
