#pragma once
// Clips the children of its object to the object's rect, in drawing and in hit tests (the
// viewport of a scroll view). The object's own graphics are not clipped.

#include "engine/scene/Component.h"

namespace engine {

class RectMask : public Component {};

}  // namespace engine
