/*
 * Decides whether a widget may be pressed and supplies what subclasses share: the default target
 * graphic and the common fields.
 */
#include "engine/ui/Selectable.h"

#include "engine/content/FieldVisitor.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"

namespace engine {

bool Selectable::IsInteractableInHierarchy() const {
  if (!interactable || !IsActiveAndEnabled()) return false;
  for (const Transform* t = &transform(); t; t = t->Parent()) {
    for (const auto& c : t->gameObject().Components()) {
      // A disabled canvas blocks everything beneath it, while a disabled canvas group, like other
      // disabled components, is skipped and so no longer refuses interaction.
      if (!c->IsEnabled()) {
        if (dynamic_cast<const Canvas*>(c.get())) return false;
        continue;
      }
      if (const auto* group = dynamic_cast<const CanvasGroup*>(c.get());
          group && !group->interactable)
        return false;
    }
  }
  return true;
}

void Selectable::Awake() {
  if (!targetGraphic) targetGraphic = GetComponent<Graphic>();
}

void Selectable::SelectableFields(FieldVisitor& v) {
  v.Field("interactable", interactable);
  v.Field("targetGraphic", targetGraphic);
}

}  // namespace engine
