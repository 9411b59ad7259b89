/*
 * Names the colour and raycastTarget fields that subclasses load and save.
 */
#include "engine/ui/Graphic.h"

#include "engine/content/FieldVisitor.h"

namespace engine {

void Graphic::GraphicFields(FieldVisitor& v) {
  v.Field("color", color);
  v.Field("raycastTarget", raycastTarget);
}

}  // namespace engine
