#pragma once
// Ship appearance: the table shared by enemy ships (GameData.ShipsConfig names it): one hull
// template per TypeContruction and the shared colours of hulls, sails and flags.

#include <string_view>
#include <vector>

#include "engine/content/FieldVisitor.h"
#include "engine/math/Color.h"

namespace game {

struct ShipVisualConfig {
  /// The asset under assets/tables/.
  static constexpr std::string_view kDefaultName = "ship_visual_config";

  /// Hull templates (each with a ShipColorScheme), indexed by TypeContruction.
  std::vector<engine::TemplateRef> Structure;
  engine::Color BodyMaterial = engine::Color::White();
  engine::Color SailsMaterial = engine::Color::White();
  engine::Color FlagMaterial = engine::Color::White();
  float Scale = 1.0f;

  void Fields(engine::FieldVisitor& v) {
    v.Field("Structure", Structure);
    v.Field("BodyMaterial", BodyMaterial);
    v.Field("SailsMaterial", SailsMaterial);
    v.Field("FlagMaterial", FlagMaterial);
    v.Field("Scale", Scale);
  }
};

}  // namespace game
