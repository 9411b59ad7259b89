/*
 * Exposes the group's three settings to a FieldVisitor under their own member names.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/content/FieldVisitor.h"

namespace engine {

void CanvasGroup::Fields(FieldVisitor& v) {
  v.Field("alpha", alpha);
  v.Field("interactable", interactable);
  v.Field("blocksRaycasts", blocksRaycasts);
}

}  // namespace engine
