#pragma once

// Axis-aligned box given by its centre and half-size. Faces count as inside.

#include "engine/math/Vector3.h"

namespace engine {

/// Axis-aligned box {center, extents}; extents are half the size and should be >= 0.
struct Bounds {
  Vector3 center;
  Vector3 extents;

  /// Box spanning min to max (corners may come in any order).
  static constexpr Bounds FromMinMax(Vector3 min, Vector3 max) {
    const Vector3 lo = Vector3::Min(min, max);
    const Vector3 hi = Vector3::Max(min, max);
    return {(lo + hi) * 0.5f, (hi - lo) * 0.5f};
  }
  /// Box of the given full size around center.
  static constexpr Bounds FromCenterSize(Vector3 center, Vector3 size) {
    return {center, size * 0.5f};
  }

  /// Lowest corner, center - extents.
  constexpr Vector3 Min() const { return center - extents; }
  /// Highest corner, center + extents.
  constexpr Vector3 Max() const { return center + extents; }
  /// Full size, 2 * extents.
  constexpr Vector3 Size() const { return extents * 2.0f; }

  /// True when point lies inside or on a face.
  constexpr bool Contains(Vector3 point) const {
    const Vector3 lo = Min(), hi = Max();
    return point.x >= lo.x && point.x <= hi.x && point.y >= lo.y && point.y <= hi.y &&
           point.z >= lo.z && point.z <= hi.z;
  }
  /// True when the boxes overlap or touch.
  constexpr bool Intersects(const Bounds& other) const {
    const Vector3 lo = Min(), hi = Max(), olo = other.Min(), ohi = other.Max();
    return lo.x <= ohi.x && hi.x >= olo.x && lo.y <= ohi.y && hi.y >= olo.y && lo.z <= ohi.z &&
           hi.z >= olo.z;
  }
  /// Grows the box just enough to contain point.
  constexpr void Encapsulate(Vector3 point) {
    *this = FromMinMax(Vector3::Min(Min(), point), Vector3::Max(Max(), point));
  }
  /// Grows the box just enough to contain other.
  constexpr void Encapsulate(const Bounds& other) {
    *this = FromMinMax(Vector3::Min(Min(), other.Min()), Vector3::Max(Max(), other.Max()));
  }
  /// Grows the full size by amount on every axis (extents by amount / 2).
  constexpr void Expand(float amount) { extents += Vector3{amount, amount, amount} * 0.5f; }
  /// The point of the box nearest to point (point itself when inside).
  constexpr Vector3 ClosestPoint(Vector3 point) const {
    return Vector3::Min(Vector3::Max(point, Min()), Max());
  }
  /// Squared distance from point to the box; 0 inside.
  constexpr float SqrDistance(Vector3 point) const {
    return (point - ClosestPoint(point)).SqrMagnitude();
  }
  /// True when the ray from origin along direction meets the box; distance is how far along
  /// the normalised direction the box is entered (0 when origin is inside).
  bool IntersectRay(Vector3 origin, Vector3 direction, float& distance) const;
  /// True when the ray from origin along direction meets the box.
  bool IntersectRay(Vector3 origin, Vector3 direction) const {
    float ignored = 0.0f;
    return IntersectRay(origin, direction, ignored);
  }
};

/// Exact equality of center and extents.
constexpr bool operator==(const Bounds& a, const Bounds& b) {
  return a.center == b.center && a.extents == b.extents;
}
/// Exact inequality.
constexpr bool operator!=(const Bounds& a, const Bounds& b) {
  return !(a == b);
}

}  // namespace engine
