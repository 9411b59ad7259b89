#pragma once
// The ship's look at one ship level: its 3D model, its menu picture and a scale factor.

#include <string>

#include "engine/content/FieldVisitor.h"
#include "game/ship/StatsBase.h"

namespace game {

struct VisualObjectStats : StatsBase {
  /// Template of the ship's model; tables carry only its name, loaded when the model is built.
  engine::TemplateRef VisualModel;
  /// Sprite name of the ship for menus.
  std::string VisualImage;
  float scaleFactor = 1.0f;

  void Fields(engine::FieldVisitor& v) {
    StatsBase::Fields(v);
    v.Field("VisualModel", VisualModel);
    v.Field("VisualImage", VisualImage);
    v.Field("scaleFactor", scaleFactor);
  }
};

}  // namespace game
