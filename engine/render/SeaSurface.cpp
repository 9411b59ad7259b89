/*
 * Serialises the sea's own fields after the base renderer's.
 */
#include "engine/render/SeaSurface.h"

#include "engine/content/FieldVisitor.h"

namespace engine {

void SeaSurface::Fields(FieldVisitor& v) {
  Renderer::Fields(v);
  v.Field("extent", extent_);
  v.Field("fogColor", fogColor_);
  // The visitor fills extent_ directly, so the clamp to 0 is applied afterwards.
  if (v.IsReading()) SetExtent(extent_);
}

}  // namespace engine
