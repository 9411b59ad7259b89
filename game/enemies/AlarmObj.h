#pragma once
// Enemies: a warning mark drawn over the sea (a monster's alarm circle). On enable it puts its
// renderer into the sorting layer SortingLayerName with order SortingOrder, so it draws above the
// water. The engine's renderers have no sorting layers: the order goes to every renderer below as
// the material float "_SortingOrder", and the layer name stays here.

#include <string>

#include "engine/scene/Component.h"

namespace game {

class AlarmObj : public engine::Component {
 public:
  std::string SortingLayerName = "Default";
  int SortingOrder = 0;

  void Fields(engine::FieldVisitor& v) override;
  void OnEnable() override;
};

}  // namespace game
