#pragma once
// Ship appearance: on an enemy ship. On creation it builds the hull of its construction type
// from the shared ShipVisualConfig as its child, scales it, paints it with the shared colours and
// removes itself.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "game/ship/TypeContruction.h"

namespace engine {
class Renderer;
}

namespace game {

class ShipColorScheme;
struct ShipVisualConfig;

class ShipVisualConfigurator : public engine::Component {
 public:
  TypeContruction typeContruction = TypeContruction::Small;
  float Scale = 1.0f;
  /// The shared table (GameData.ShipsConfig), taken on creation.
  std::shared_ptr<const ShipVisualConfig> config;

  /// Builds, scales and paints the hull, then removes this component.
  void CreateShip();
  /// Paints a built hull's three groups with the shared colours.
  void CreateShipModel(ShipColorScheme& shipScheme);
  void PaintShipElement(const std::vector<engine::Ref<engine::Renderer>>& group);
  void PaintShipSail(const std::vector<engine::Ref<engine::Renderer>>& group);
  void PaintShipFlag(const std::vector<engine::Ref<engine::Renderer>>& group);

  void Fields(engine::FieldVisitor& v) override;
  void Awake() override;
  /// A reused ship builds its hull again on creation. The shared table it took stays: it is
  /// the same for every ship of the scene.
  void ResetForReuse() {}
};

}  // namespace game
