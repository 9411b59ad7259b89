/*
 * Runs one parameterised check over every desktop mesh maker listed below, then two small tests
 * for facts the shared check cannot see. Each case pairs a function that builds the mesh with the
 * half extents and surface area expected of it. The shared test walks the vertices for bounds and
 * normals, then the triangles for winding and total area. Areas are compared with the true curved
 * surface, so the tolerance leaves room for flat facets.
 */
#include "app/desktop/MeshData.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

namespace desktop {
namespace {

using engine::Vector3;

constexpr float kPi = 3.14159265f;

struct MeshCase {
  const char* name;
  // A callable rather than a mesh, so nothing is built until the case runs.
  std::function<MeshData()> make;
  Vector3 extent;  // half size on each axis
  float area;      // of the true surface
  bool closed;     // normals point away from the centre
};

// `t` is the offset of the triangle's first index, not the triangle's number, so callers step by
// 3. Half the length of the cross product of two edges is the area: edges (1,0,0) and (0,0,1) give
// 0.5.
float TriangleArea(const MeshData& m, size_t t) {
  const Vector3 a = m.vertices[m.indices[t]].position;
  const Vector3 b = m.vertices[m.indices[t + 1]].position;
  const Vector3 c = m.vertices[m.indices[t + 2]].position;
  return Vector3::Cross(b - a, c - a).Magnitude() * 0.5f;
}

class DesktopMesh : public ::testing::TestWithParam<MeshCase> {};

TEST_P(DesktopMesh, IsAWellFormedUnitShape) {
  const MeshCase& c = GetParam();
  const MeshData mesh = c.make();
  // These checks are fatal because the loops below subscript the vertices with three indices at a
  // time; a bad count or index has to end the test first.
  ASSERT_FALSE(mesh.indices.empty());
  ASSERT_EQ(mesh.indices.size() % 3, 0u);
  for (uint32_t index : mesh.indices) ASSERT_LT(index, mesh.vertices.size());

  // Starts inside out, so the first vertex replaces both corners.
  Vector3 lo{1e9f, 1e9f, 1e9f}, hi{-1e9f, -1e9f, -1e9f};
  for (const MeshVertex& v : mesh.vertices) {
    EXPECT_NEAR(v.normal.Magnitude(), 1.0f, 1e-4f);
    lo = Vector3::Min(lo, v.position);
    hi = Vector3::Max(hi, v.position);
    if (c.closed) {
      EXPECT_GE(Vector3::Dot(v.normal, v.position), -1e-5f) << "normal points inward";
    }
  }
  // Fills exactly the unit box the renderer scales by the shape's size.
  EXPECT_NEAR(hi.x, c.extent.x, 1e-4f);
  EXPECT_NEAR(hi.y, c.extent.y, 1e-4f);
  EXPECT_NEAR(hi.z, c.extent.z, 1e-2f);  // round shapes just touch z at a segment
  EXPECT_NEAR(lo.x, -c.extent.x, 1e-2f);
  EXPECT_NEAR(lo.y, -c.extent.y, 1e-4f);
  EXPECT_NEAR(lo.z, -c.extent.z, 1e-2f);

  float area = 0.0f;
  for (size_t t = 0; t < mesh.indices.size(); t += 3) {
    area += TriangleArea(mesh, t);
    // Winding matches the normals, whatever the face.
    const Vector3 a = mesh.vertices[mesh.indices[t]].position;
    const Vector3 b = mesh.vertices[mesh.indices[t + 1]].position;
    const Vector3 cc = mesh.vertices[mesh.indices[t + 2]].position;
    // The sum of the corner normals gives a facing direction even on smooth shapes, where no
    // single vertex normal is the face's own.
    const Vector3 n = mesh.vertices[mesh.indices[t]].normal +
                      mesh.vertices[mesh.indices[t + 1]].normal +
                      mesh.vertices[mesh.indices[t + 2]].normal;
    EXPECT_GE(Vector3::Dot(Vector3::Cross(b - a, cc - a), n), 0.0f) << "triangle " << t / 3;
  }
  // No missing caps or doubled faces: the area is the shape's, within the polygon's error.
  EXPECT_NEAR(area, c.area, c.area * 0.03f);
}

// Slant length for radius 0.5 and height 1, about 1.118. The cone's area is then 0.785 for the
// base plus 1.756 for the side, about 2.54.
const float kConeSlant = std::sqrt(0.25f + 1.0f);

INSTANTIATE_TEST_SUITE_P(
    Shapes, DesktopMesh,
    ::testing::Values(
        MeshCase{"Box", MakeBoxMesh, {0.5f, 0.5f, 0.5f}, 6.0f, true},
        MeshCase{"Sphere", [] { return MakeSphereMesh(); }, {0.5f, 0.5f, 0.5f}, kPi, true},
        MeshCase{
            "Cylinder", [] { return MakeCylinderMesh(); }, {0.5f, 0.5f, 0.5f}, kPi + kPi / 2, true},
        MeshCase{"Cone",
                 [] { return MakeConeMesh(); },
                 {0.5f, 0.5f, 0.5f},
                 kPi * 0.25f + kPi * 0.5f * kConeSlant,
                 true},
        MeshCase{"Plane", MakePlaneMesh, {0.5f, 0.0f, 0.5f}, 1.0f, false},
        // Diameter 0.5: two hemispheres of radius 0.25 and a straight wall 0.5 long.
        MeshCase{"CapsuleHalf",
                 [] { return MakeCapsuleMesh(0.5f); },
                 {0.25f, 0.5f, 0.25f},
                 4 * kPi * 0.0625f + 2 * kPi * 0.25f * 0.5f,
                 true},
        MeshCase{
            "CapsuleRound", [] { return MakeCapsuleMesh(1.0f); }, {0.5f, 0.5f, 0.5f}, kPi, true},
        // Out-of-range diameters are brought back to a drawable capsule.
        MeshCase{
            "CapsuleTooWide", [] { return MakeCapsuleMesh(3.0f); }, {0.5f, 0.5f, 0.5f}, kPi, true},
        MeshCase{"CapsuleNaN",
                 [] { return MakeCapsuleMesh(std::numeric_limits<float>::quiet_NaN()); },
                 {0.5f, 0.5f, 0.5f},
                 kPi,
                 true}),
    [](const ::testing::TestParamInfo<MeshCase>& info) { return std::string(info.param.name); });

// The shared test would accept a plane facing down as long as its winding agreed with its normals,
// so the direction is pinned here.
TEST(DesktopMeshDetail, PlaneFacesUp) {
  for (const MeshVertex& v : MakePlaneMesh().vertices) {
    EXPECT_EQ(v.normal, Vector3::Up());
    EXPECT_EQ(v.position.y, 0.0f);
  }
}

// An upside-down cone has the same bounds and area. Only vertices on the axis with an upward
// normal count, which leaves out the centre of a base facing down; if there are none, top stays at
// -1 and the test fails.
TEST(DesktopMeshDetail, ConeTipIsUp) {
  float top = -1.0f;
  for (const MeshVertex& v : MakeConeMesh().vertices)
    if (std::abs(v.position.x) < 1e-6f && std::abs(v.position.z) < 1e-6f && v.normal.y > 0.0f)
      top = std::max(top, v.position.y);
  EXPECT_FLOAT_EQ(top, 0.5f);
}

}  // namespace
}  // namespace desktop
