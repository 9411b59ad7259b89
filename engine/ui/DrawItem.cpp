/*
 * Downcasts an item's graphic by its kind tag alone, so kind must match the graphic's real type.
 */
#include "engine/ui/DrawItem.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace engine {

const Image* DrawItem::AsImage() const {
  return kind == DrawKind::Image ? static_cast<const Image*>(graphic) : nullptr;
}

const Text* DrawItem::AsText() const {
  return kind == DrawKind::Text ? static_cast<const Text*>(graphic) : nullptr;
}

}  // namespace engine
