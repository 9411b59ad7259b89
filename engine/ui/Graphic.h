#pragma once
// Base of the widgets that draw something (Image, Text): a colour and whether the pointer hits
// it. Graphics are drawn and hit in hierarchy order under their canvas: later siblings and
// children draw over earlier ones.

#include "engine/math/Color.h"
#include "engine/scene/Component.h"

namespace engine {

class Graphic : public Component {
 public:
  /// Tint (Image) or base text colour (Text); alpha multiplies with the canvas groups' alpha.
  Color color = Color::White();
  /// True makes the graphic catch the pointer: the topmost one hit decides a click.
  bool raycastTarget = true;

 protected:
  /// The fields that every graphic shares; subclasses call it from their Fields().
  void GraphicFields(FieldVisitor& v);
};

}  // namespace engine
