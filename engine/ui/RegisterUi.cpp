/*
 * Binds the concrete widget types to the names that content files use for them, in one global
 * registry; it has to run before content that names these widgets is loaded.
 */
#include "engine/ui/RegisterUi.h"

#include "engine/content/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/FitInParent.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"

namespace engine {

void RegisterUiComponents() {
  ComponentRegistry& registry = ComponentRegistry::Global();
  // The string is independent of the class name: when a class is renamed, its string must stay for
  // existing files to keep working.
  registry.Register<RectTransform>("RectTransform");
  registry.Register<Canvas>("Canvas");
  registry.Register<CanvasGroup>("CanvasGroup");
  registry.Register<FitInParent>("FitInParent");
  registry.Register<RectMask>("RectMask");
  registry.Register<Image>("Image");
  registry.Register<Text>("Text");
  registry.Register<Button>("Button");
  registry.Register<Toggle>("Toggle");
  registry.Register<ToggleGroup>("ToggleGroup");
  registry.Register<Slider>("Slider");
  registry.Register<ScrollRect>("ScrollRect");
}

}  // namespace engine
