#pragma once
// A MeshData uploaded to the GPU: position at attribute 0, normal at attribute 1.

#include "app/desktop/GlHeaders.h"
#include "app/desktop/MeshData.h"

namespace desktop {

class GpuMesh {
 public:
  GpuMesh() = default;
  ~GpuMesh();
  GpuMesh(GpuMesh&& other) noexcept;
  GpuMesh& operator=(GpuMesh&& other) noexcept;
  GpuMesh(const GpuMesh&) = delete;
  GpuMesh& operator=(const GpuMesh&) = delete;

  /// Uploads `mesh` (replacing what was there).
  void Upload(const MeshData& mesh);
  /// Draws every triangle with the current program.
  void Draw() const;

 private:
  void Release();

  GLuint vao_ = 0, vbo_ = 0, ebo_ = 0;
  GLsizei indexCount_ = 0;
};

}  // namespace desktop
