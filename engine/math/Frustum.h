#pragma once

// View-volume planes from a view-projection matrix and box culling against them.

#include <array>
#include <span>

#include "engine/math/Bounds.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Plane.h"

namespace engine {

/// Index of each plane in the array returned by CalculateFrustumPlanes.
enum class FrustumPlane : int { Left = 0, Right = 1, Bottom = 2, Top = 3, Near = 4, Far = 5 };

/// The six planes of the volume seen through viewProjection (OpenGL clip space, e.g.
/// Perspective(...) * WorldToCamera(...)), ordered Left, Right, Bottom, Top, Near, Far, with unit
/// normals pointing into the volume.
std::array<Plane, 6> CalculateFrustumPlanes(const Matrix4x4& viewProjection);

/// True when the box is inside or crosses every plane's inner side; false only when it lies
/// wholly behind one plane. Conservative: a box near a corner may pass while outside.
bool TestPlanesAABB(std::span<const Plane> planes, const Bounds& bounds);

/// As above for the six planes of CalculateFrustumPlanes.
inline bool TestPlanesAABB(const std::array<Plane, 6>& planes, const Bounds& bounds) {
  return TestPlanesAABB(std::span<const Plane>(planes), bounds);
}

}  // namespace engine
