#pragma once
// The simple solids a ShapeRenderer can be.

#include "engine/core/EnumNames.h"

namespace engine {

/// A unit solid centred on the origin, fitting the box -0.5..0.5 on each axis (the Plane is the
/// flat square y = 0); Cylinder, Cone and Capsule stand along +Y, the Cone's tip up.
enum class ShapeKind {
  Box = 0,
  Sphere = 1,
  Cylinder = 2,
  Cone = 3,
  Plane = 4,
  Capsule = 5,
};

template <>
struct EnumTraits<ShapeKind> {
  static constexpr EnumName kNames[] = {{0, "Box"},  {1, "Sphere"}, {2, "Cylinder"},
                                        {3, "Cone"}, {4, "Plane"},  {5, "Capsule"}};
};

}  // namespace engine
