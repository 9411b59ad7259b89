#pragma once
// Makes the interface widgets creatable from scene and template files.

namespace engine {

/// Registers RectTransform, Canvas, CanvasGroup, RectMask, Image, Text, Button, Toggle,
/// ToggleGroup, Slider and ScrollRect under those names. Calling it again is harmless.
void RegisterUiComponents();

}  // namespace engine
