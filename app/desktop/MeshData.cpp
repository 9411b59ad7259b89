#include "app/desktop/MeshData.h"

#include <algorithm>
#include <cmath>

namespace desktop {
namespace {

using engine::Vector3;

constexpr float kPi = 3.14159265358979f;

uint32_t AddVertex(MeshData& mesh, Vector3 position, Vector3 normal) {
  mesh.vertices.push_back({position, normal.Normalized()});
  return static_cast<uint32_t>(mesh.vertices.size() - 1);
}

// Adds a triangle wound so that its face normal agrees with its vertices' normals; generators
// then need not track winding by hand. Degenerate triangles (a pole) keep the given order.
void AddTriangle(MeshData& mesh, uint32_t a, uint32_t b, uint32_t c) {
  const MeshVertex& va = mesh.vertices[a];
  const MeshVertex& vb = mesh.vertices[b];
  const MeshVertex& vc = mesh.vertices[c];
  const Vector3 face = Vector3::Cross(vb.position - va.position, vc.position - va.position);
  const Vector3 normal = va.normal + vb.normal + vc.normal;
  if (Vector3::Dot(face, normal) < 0.0f) std::swap(b, c);
  mesh.indices.insert(mesh.indices.end(), {a, b, c});
}

void AddQuad(MeshData& mesh, uint32_t a, uint32_t b, uint32_t c, uint32_t d) {
  AddTriangle(mesh, a, b, c);
  AddTriangle(mesh, a, c, d);
}

// Connects rows of `segments + 1` vertices each (the last repeats the first position so the
// seam has its own texture-free duplicate) that were added from `first` on.
void ConnectRows(MeshData& mesh, uint32_t first, int rows, int segments) {
  const uint32_t stride = static_cast<uint32_t>(segments + 1);
  for (int r = 0; r + 1 < rows; ++r) {
    for (int s = 0; s < segments; ++s) {
      const uint32_t a = first + static_cast<uint32_t>(r) * stride + static_cast<uint32_t>(s);
      const uint32_t b = a + 1;
      const uint32_t c = a + stride + 1;
      const uint32_t d = a + stride;
      // Triangles that collapse at a pole are left out.
      const bool topPole = mesh.vertices[a].position == mesh.vertices[b].position;
      const bool bottomPole = mesh.vertices[c].position == mesh.vertices[d].position;
      if (!topPole) AddTriangle(mesh, a, b, c);
      if (!bottomPole) AddTriangle(mesh, a, c, d);
    }
  }
}

Vector3 Ring(float angle, float radius, float y) {
  return {std::cos(angle) * radius, y, std::sin(angle) * radius};
}

// A flat disc facing `normalY` (+1 up, -1 down) at height y.
void AddCap(MeshData& mesh, int segments, float y, float normalY) {
  const Vector3 normal{0.0f, normalY, 0.0f};
  const uint32_t centre = AddVertex(mesh, {0.0f, y, 0.0f}, normal);
  const uint32_t first = static_cast<uint32_t>(mesh.vertices.size());
  for (int s = 0; s <= segments; ++s)
    AddVertex(mesh,
              Ring(2.0f * kPi * static_cast<float>(s) / static_cast<float>(segments), 0.5f, y),
              normal);
  for (int s = 0; s < segments; ++s)
    AddTriangle(mesh, centre, first + static_cast<uint32_t>(s),
                first + static_cast<uint32_t>(s) + 1);
}

// One row of a round surface: the ring at polar angle `theta` of a sphere of `radius` whose
// centre is lifted by `lift`.
void AddSphereRow(MeshData& mesh, int segments, float theta, float radius, float lift) {
  for (int s = 0; s <= segments; ++s) {
    const float phi = 2.0f * kPi * static_cast<float>(s) / static_cast<float>(segments);
    const Vector3 n{std::sin(theta) * std::cos(phi), std::cos(theta),
                    std::sin(theta) * std::sin(phi)};
    AddVertex(mesh, {n.x * radius, n.y * radius + lift, n.z * radius}, n);
  }
}

}  // namespace

MeshData MakeBoxMesh() {
  MeshData mesh;
  const Vector3 axes[3] = {Vector3::Right(), Vector3::Up(), Vector3::Forward()};
  for (int axis = 0; axis < 3; ++axis) {
    const Vector3 u = axes[(axis + 1) % 3];
    const Vector3 v = axes[(axis + 2) % 3];
    for (float side : {1.0f, -1.0f}) {
      const Vector3 n = axes[axis] * side;
      const Vector3 centre = n * 0.5f;
      const uint32_t a = AddVertex(mesh, centre - u * 0.5f - v * 0.5f, n);
      const uint32_t b = AddVertex(mesh, centre + u * 0.5f - v * 0.5f, n);
      const uint32_t c = AddVertex(mesh, centre + u * 0.5f + v * 0.5f, n);
      const uint32_t d = AddVertex(mesh, centre - u * 0.5f + v * 0.5f, n);
      AddQuad(mesh, a, b, c, d);
    }
  }
  return mesh;
}

MeshData MakeSphereMesh(int segments, int rings) {
  segments = std::max(segments, 3);
  rings = std::max(rings, 2);
  MeshData mesh;
  for (int r = 0; r <= rings; ++r)
    AddSphereRow(mesh, segments, kPi * static_cast<float>(r) / static_cast<float>(rings), 0.5f,
                 0.0f);
  ConnectRows(mesh, 0, rings + 1, segments);
  return mesh;
}

MeshData MakeCylinderMesh(int segments) {
  segments = std::max(segments, 3);
  MeshData mesh;
  for (float y : {0.5f, -0.5f}) {
    for (int s = 0; s <= segments; ++s) {
      const Vector3 p =
          Ring(2.0f * kPi * static_cast<float>(s) / static_cast<float>(segments), 0.5f, y);
      AddVertex(mesh, p, {p.x, 0.0f, p.z});
    }
  }
  ConnectRows(mesh, 0, 2, segments);
  AddCap(mesh, segments, 0.5f, 1.0f);
  AddCap(mesh, segments, -0.5f, -1.0f);
  return mesh;
}

MeshData MakeConeMesh(int segments) {
  segments = std::max(segments, 3);
  MeshData mesh;
  // The slant normal of a cone of radius 0.5 and height 1 leans up by atan(0.5).
  const float lean = 0.5f;
  for (int s = 0; s < segments; ++s) {
    const float a0 = 2.0f * kPi * static_cast<float>(s) / static_cast<float>(segments);
    const float a1 = 2.0f * kPi * static_cast<float>(s + 1) / static_cast<float>(segments);
    const float mid = (a0 + a1) * 0.5f;
    const uint32_t tip = AddVertex(mesh, {0.0f, 0.5f, 0.0f}, {std::cos(mid), lean, std::sin(mid)});
    const uint32_t b0 = AddVertex(mesh, Ring(a0, 0.5f, -0.5f), {std::cos(a0), lean, std::sin(a0)});
    const uint32_t b1 = AddVertex(mesh, Ring(a1, 0.5f, -0.5f), {std::cos(a1), lean, std::sin(a1)});
    AddTriangle(mesh, tip, b0, b1);
  }
  AddCap(mesh, segments, -0.5f, -1.0f);
  return mesh;
}

MeshData MakePlaneMesh() {
  MeshData mesh;
  const Vector3 up = Vector3::Up();
  const uint32_t a = AddVertex(mesh, {-0.5f, 0.0f, -0.5f}, up);
  const uint32_t b = AddVertex(mesh, {0.5f, 0.0f, -0.5f}, up);
  const uint32_t c = AddVertex(mesh, {0.5f, 0.0f, 0.5f}, up);
  const uint32_t d = AddVertex(mesh, {-0.5f, 0.0f, 0.5f}, up);
  AddQuad(mesh, a, b, c, d);
  return mesh;
}

MeshData MakeCapsuleMesh(float diameter, int segments, int rings) {
  segments = std::max(segments, 3);
  rings = std::max(rings, 1);
  const float radius = std::clamp(std::isfinite(diameter) ? diameter : 1.0f, 0.01f, 1.0f) * 0.5f;
  const float lift = 0.5f - radius;  // centre of each round end
  MeshData mesh;
  // Top end from the pole to the equator, then the bottom end from its equator to its pole; the
  // two equator rows make the straight wall between them.
  for (int r = 0; r <= rings; ++r)
    AddSphereRow(mesh, segments, 0.5f * kPi * static_cast<float>(r) / static_cast<float>(rings),
                 radius, lift);
  for (int r = 0; r <= rings; ++r)
    AddSphereRow(mesh, segments,
                 0.5f * kPi + 0.5f * kPi * static_cast<float>(r) / static_cast<float>(rings),
                 radius, -lift);
  ConnectRows(mesh, 0, 2 * (rings + 1), segments);
  return mesh;
}

}  // namespace desktop
