#pragma once
// Interactive sea objects: names a scene object for the states that show and hide it
// (SwithObjectEnableState); an ObjectIdCollector above it gathers it.

#include <string>

#include "engine/scene/Component.h"

namespace game {

class ObjectId : public engine::Component {
 public:
  std::string id;

  void Fields(engine::FieldVisitor& v) override;
};

}  // namespace game
