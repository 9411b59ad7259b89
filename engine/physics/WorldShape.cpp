/*
 * Builds world-space spheres and oriented boxes and tests them for overlap and against rays. The
 * Sphere and Box factories prepare what the tests rely on: non-negative sizes, unit box axes, and
 * min and max. The public functions at the end pick a helper by the shapes' kinds. Overlap tests
 * allow a gap of kTouchSlop, so touching counts, while ray tests use the exact surface. Ray
 * helpers write distance and normal only when they return true.
 */
#include "engine/physics/WorldShape.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Near-parallel box edges give cross products close to zero; this keeps those axes from
// reporting a separation that rounding invented.
constexpr float kParallelEpsilon = 1e-6f;

bool Finite(Vector3 v) {
  return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

float Component(Vector3 v, int i) {
  return i == 0 ? v.x : (i == 1 ? v.y : v.z);
}

// Separating axis test of two oriented boxes: 3 + 3 face axes and 9 edge-edge axes.
bool BoxesOverlap(const WorldShape& a, const WorldShape& b) {
  float r[3][3];
  float absR[3][3];
  for (int i = 0; i < 3; ++i) {
    for (int j = 0; j < 3; ++j) {
      // Column j of r is b's axis j seen in a's frame, so the tests below need no more world
      // vectors.
      r[i][j] = Vector3::Dot(a.axes[i], b.axes[j]);
      absR[i][j] = std::fabs(r[i][j]) + kParallelEpsilon;
    }
  }
  const Vector3 d = b.center - a.center;
  const float t[3] = {Vector3::Dot(d, a.axes[0]), Vector3::Dot(d, a.axes[1]),
                      Vector3::Dot(d, a.axes[2])};
  const float ha[3] = {a.halfExtents.x, a.halfExtents.y, a.halfExtents.z};
  const float hb[3] = {b.halfExtents.x, b.halfExtents.y, b.halfExtents.z};
  auto separated = [](float distance, float reach) { return distance > reach + kTouchSlop; };

  for (int i = 0; i < 3; ++i) {
    // Half the length of b's shadow on a's axis i. A box with half extents of 1 turned 45 degrees
    // about a shared axis reaches 0.707 + 0.707 = 1.414.
    const float rb = hb[0] * absR[i][0] + hb[1] * absR[i][1] + hb[2] * absR[i][2];
    if (separated(std::fabs(t[i]), ha[i] + rb)) return false;
  }
  for (int j = 0; j < 3; ++j) {
    const float ra = ha[0] * absR[0][j] + ha[1] * absR[1][j] + ha[2] * absR[2][j];
    const float dist = std::fabs(t[0] * r[0][j] + t[1] * r[1][j] + t[2] * r[2][j]);
    if (separated(dist, ra + hb[j])) return false;
  }
  // Axis a_i x b_j, written in a's frame.
  for (int i = 0; i < 3; ++i) {
    const int i1 = (i + 1) % 3;
    const int i2 = (i + 2) % 3;
    for (int j = 0; j < 3; ++j) {
      const int j1 = (j + 1) % 3;
      const int j2 = (j + 2) % 3;
      // The cross axis is perpendicular to a's axis i and b's axis j, so those two extents add
      // nothing and only the other two of each box count.
      const float ra = ha[i1] * absR[i2][j] + ha[i2] * absR[i1][j];
      const float rb = hb[j1] * absR[i][j2] + hb[j2] * absR[i][j1];
      const float dist = std::fabs(t[i2] * r[i1][j] - t[i1] * r[i2][j]);
      if (separated(dist, ra + rb)) return false;
    }
  }
  return true;
}

// Squared distance from a point to an oriented box (0 inside).
float SqrDistanceToBox(const WorldShape& box, Vector3 point) {
  const Vector3 d = point - box.center;
  float sq = 0.0f;
  for (int i = 0; i < 3; ++i) {
    // Only the part beyond the face counts: 3 along an axis with half extent 1 leaves 2 and adds
    // 4.
    const float excess = std::fabs(Vector3::Dot(d, box.axes[i])) - Component(box.halfExtents, i);
    if (excess > 0.0f) sq += excess * excess;
  }
  return sq;
}

bool SphereReaches(float sqrDistance, float radius) {
  // Comparing squares saves a root but needs a radius that is not negative, hence the clamps in
  // the callers' inputs.
  const float reach = radius + kTouchSlop;
  return sqrDistance <= reach * reach;
}

// Solves t*t + 2*b*t + c = 0 for the nearer root, which holds only for a unit direction. From 5
// units in front of a sphere of radius 1: b = -5, c = 24, disc = 1, so t = 4.
bool RaycastSphere(const WorldShape& s, Vector3 origin, Vector3 direction, float maxDistance,
                   float& distance, Vector3& normal) {
  const Vector3 m = origin - s.center;
  const float b = Vector3::Dot(m, direction);
  const float c = Vector3::Dot(m, m) - s.radius * s.radius;
  // A start exactly on the surface has c = 0 and goes on: heading inwards it hits at distance 0,
  // heading outwards t is negative and is refused below.
  if (c < 0.0f) return false;              // starts inside
  if (b > 0.0f && c > 0.0f) return false;  // outside and heading away
  const float disc = b * b - c;
  if (disc < 0.0f) return false;
  const float t = -b - std::sqrt(disc);
  if (t < 0.0f || t > maxDistance) return false;
  distance = t;
  const Vector3 point = origin + direction * t;
  // A sphere of radius 0 has no surface direction to divide out, so its normal faces back along
  // the ray.
  normal = s.radius > 0.0f ? (point - s.center) / s.radius : -direction;
  return true;
}

// Cuts the ray with the three pairs of faces and keeps the latest entry and the earliest exit.
// From x = -3 along +x at a centred, unrotated box with half extents of 1: t0 = 2, t1 = 4, so the
// hit is at 2 with normal -x.
bool RaycastBox(const WorldShape& box, Vector3 origin, Vector3 direction, float maxDistance,
                float& distance, Vector3& normal) {
  const Vector3 m = origin - box.center;
  float enter = -Mathf::kInfinity;
  float leave = Mathf::kInfinity;
  int enterAxis = -1;
  float enterSign = 1.0f;
  bool inside = true;
  for (int i = 0; i < 3; ++i) {
    const float o = Vector3::Dot(m, box.axes[i]);
    const float d = Vector3::Dot(direction, box.axes[i]);
    const float h = Component(box.halfExtents, i);
    // Stays true only when the origin is strictly within all three slabs; a start on a face can
    // still hit at distance 0.
    if (std::fabs(o) >= h) inside = false;
    // Dividing by a near-zero d would give infinity or NaN; such a ray never crosses this slab's
    // faces, so the slab sets no limit.
    if (std::fabs(d) < 1e-12f) {
      if (std::fabs(o) > h) return false;  // parallel to this slab and outside it
      continue;
    }
    float t0 = (-h - o) / d;
    float t1 = (h - o) / d;
    // Entering through the face on the side the ray comes from.
    const float sign = d > 0.0f ? -1.0f : 1.0f;
    if (t0 > t1) std::swap(t0, t1);
    if (t0 > enter) {
      enter = t0;
      enterAxis = i;
      enterSign = sign;
    }
    leave = std::min(leave, t1);
    if (enter > leave) return false;
  }
  // No entry axis means every slab was skipped as parallel, as with a zero direction.
  if (inside || enterAxis < 0) return false;
  if (enter < 0.0f || enter > maxDistance || leave < 0.0f) return false;
  distance = enter;
  normal = box.axes[enterAxis] * enterSign;
  return true;
}

}  // namespace

WorldShape WorldShape::Sphere(Vector3 center, float radius) {
  WorldShape s;
  s.kind = WorldShape::Kind::Sphere;
  s.center = center;
  s.radius = std::max(0.0f, radius);
  const float reach = s.radius + kTouchSlop;
  // Grown by the slop so that min and max also cover shapes that only just touch; GetBounds takes
  // it off again.
  s.min = center - Vector3{reach, reach, reach};
  s.max = center + Vector3{reach, reach, reach};
  return s;
}

WorldShape WorldShape::Box(Vector3 center, Quaternion rotation, Vector3 halfExtents) {
  WorldShape s;
  s.kind = WorldShape::Kind::Box;
  s.center = center;
  s.halfExtents = {std::fabs(halfExtents.x), std::fabs(halfExtents.y), std::fabs(halfExtents.z)};
  // The tests read dot products with the axes as lengths, so the axes must be of unit length.
  const Quaternion q = rotation.Normalized();
  s.axes[0] = q * Vector3::Right();
  s.axes[1] = q * Vector3::Up();
  s.axes[2] = q * Vector3::Forward();
  Vector3 reach;
  for (int i = 0; i < 3; ++i) {
    const float h = Component(s.halfExtents, i);
    // Sums each axis's share of the world-aligned reach: half extents (2, 1, 1) turned 90 degrees
    // about up give (1, 1, 2).
    reach += Vector3{std::fabs(s.axes[i].x), std::fabs(s.axes[i].y), std::fabs(s.axes[i].z)} * h;
  }
  reach += Vector3{kTouchSlop, kTouchSlop, kTouchSlop};
  s.min = center - reach;
  s.max = center + reach;
  return s;
}

Bounds WorldShape::GetBounds() const {
  Bounds b = Bounds::FromMinMax(min, max);
  b.extents -= Vector3{kTouchSlop, kTouchSlop, kTouchSlop};
  // Rounding in the subtraction could leave a flat or point-sized shape with slightly negative
  // extents.
  b.extents = Vector3::Max(b.extents, Vector3::Zero());
  return b;
}

// Comparisons with NaN are false, so a NaN centre would let BoxesOverlap find no separating axis
// and report an overlap.
bool WorldShape::IsFinite() const {
  return Finite(center) && Finite(min) && Finite(max) && std::isfinite(radius) &&
         Finite(halfExtents) && Finite(axes[0]) && Finite(axes[1]) && Finite(axes[2]);
}

// Mixed pairs go to the same box-distance test whichever comes first, so the order of a and b does
// not matter.
bool ShapesOverlap(const WorldShape& a, const WorldShape& b) {
  if (a.kind == WorldShape::Kind::Sphere && b.kind == WorldShape::Kind::Sphere)
    return SphereReaches((a.center - b.center).SqrMagnitude(), a.radius + b.radius);
  if (a.kind == WorldShape::Kind::Sphere)
    return SphereReaches(SqrDistanceToBox(b, a.center), a.radius);
  if (b.kind == WorldShape::Kind::Sphere)
    return SphereReaches(SqrDistanceToBox(a, b.center), b.radius);
  return BoxesOverlap(a, b);
}

bool ShapeOverlapsSphere(const WorldShape& shape, Vector3 center, float radius) {
  // This radius comes straight from the caller; a negative one acts as a point.
  radius = std::max(0.0f, radius);
  if (shape.kind == WorldShape::Kind::Sphere)
    return SphereReaches((shape.center - center).SqrMagnitude(), shape.radius + radius);
  return SphereReaches(SqrDistanceToBox(shape, center), radius);
}

bool RaycastShape(const WorldShape& shape, Vector3 origin, Vector3 direction, float maxDistance,
                  float& distance, Vector3& normal) {
  if (shape.kind == WorldShape::Kind::Sphere)
    return RaycastSphere(shape, origin, direction, maxDistance, distance, normal);
  return RaycastBox(shape, origin, direction, maxDistance, distance, normal);
}

}  // namespace engine
