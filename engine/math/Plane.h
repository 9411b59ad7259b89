#pragma once

// Infinite plane: Dot(normal, p) + distance == 0 on it, positive on the side the normal faces.

#include "engine/math/Vector3.h"

namespace engine {

/// Plane with unit normal; points with Dot(normal, p) + distance > 0 lie on the normal side.
struct Plane {
  Vector3 normal;
  float distance = 0.0f;

  /// Degenerate plane (zero normal); give it a real normal before use.
  constexpr Plane() = default;
  /// Plane from a normal (normalised here) and the signed distance term.
  Plane(Vector3 inNormal, float inDistance) : normal(inNormal.Normalized()), distance(inDistance) {}
  /// Plane with the given normal (normalised here) through point.
  Plane(Vector3 inNormal, Vector3 point)
      : normal(inNormal.Normalized()), distance(-Vector3::Dot(normal, point)) {}
  /// Plane through a, b, c with normal Normalize(Cross(b - a, c - a)); collinear points give a
  /// zero normal.
  Plane(Vector3 a, Vector3 b, Vector3 c)
      : normal(Vector3::Cross(b - a, c - a).Normalized()), distance(-Vector3::Dot(normal, a)) {}

  /// Signed distance from the plane to point; positive on the normal side.
  constexpr float GetDistanceToPoint(Vector3 point) const {
    return Vector3::Dot(normal, point) + distance;
  }
  /// True when point lies strictly on the normal side.
  constexpr bool GetSide(Vector3 point) const { return GetDistanceToPoint(point) > 0.0f; }
  /// True when both points lie on the same side (a point on the plane counts as the back side).
  constexpr bool SameSide(Vector3 a, Vector3 b) const { return GetSide(a) == GetSide(b); }
  /// The point on the plane nearest to point.
  constexpr Vector3 ClosestPointOnPlane(Vector3 point) const {
    return point - normal * GetDistanceToPoint(point);
  }
  /// The same plane facing the other way.
  constexpr Plane Flipped() const {
    Plane p;
    p.normal = -normal;
    p.distance = -distance;
    return p;
  }
  /// Intersects the ray origin + t * direction. True for a hit ahead (t > 0), with enter = t
  /// in units of direction's length. Parallel rays give false with enter = 0; hits behind the
  /// origin give false with enter < 0.
  bool Raycast(Vector3 origin, Vector3 direction, float& enter) const;
};

}  // namespace engine
