#pragma once
// Triangle meshes of the primitive shapes the world is drawn from, built on the CPU once and
// uploaded by the renderer. Every mesh is centred on the origin and fits a unit box (-0.5..0.5 on
// each axis) so a shape's size is its scale; normals point outward, and each triangle's
// Cross(b - a, c - a) points the same way as its normals.

#include <cstdint>
#include <vector>

#include "engine/math/Vector3.h"

namespace desktop {

/// One corner of a lit mesh.
struct MeshVertex {
  engine::Vector3 position;
  engine::Vector3 normal;
};

/// Vertices and triangle indices (three per triangle) of a mesh.
struct MeshData {
  std::vector<MeshVertex> vertices;
  std::vector<uint32_t> indices;
};

/// Unit cube with flat faces.
MeshData MakeBoxMesh();
/// Sphere of diameter 1 with `segments` around the vertical axis and `rings` from pole to pole.
MeshData MakeSphereMesh(int segments = 24, int rings = 16);
/// Cylinder of diameter 1 and height 1 along Y, capped.
MeshData MakeCylinderMesh(int segments = 24);
/// Cone with its base (diameter 1) at y = -0.5 and its tip at y = 0.5, capped.
MeshData MakeConeMesh(int segments = 24);
/// Square of side 1 in the X-Z plane facing +Y.
MeshData MakePlaneMesh();
/// Capsule along Y of height 1 and diameter `diameter` (0..1]: a cylinder with round ends. The
/// round ends stay round only when the capsule is scaled evenly across, so renderers build one
/// per proportion.
MeshData MakeCapsuleMesh(float diameter, int segments = 24, int rings = 8);

}  // namespace desktop
