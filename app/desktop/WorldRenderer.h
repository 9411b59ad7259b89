#pragma once
// Draws the 3D view through the main camera: the sea surfaces, every visible ShapeRenderer as a
// lit primitive in its colour, and playing particle effects as small bursts. Beyond the sailing
// range (the sea's "_Range", or kDefaultFogRange until the game sets one) everything fades into
// the fog colour, so the fog of war hides the far sea and whatever sails on it.

#include <map>
#include <vector>

#include "app/desktop/GpuMesh.h"
#include "app/desktop/ShaderProgram.h"
#include "engine/math/Color.h"
#include "engine/math/Matrix4x4.h"
#include "engine/render/ShapeKind.h"
#include "engine/scene/Runtime.h"

namespace engine {
class Camera;
class ParticleEffect;
class SeaSurface;
class ShapeRenderer;
}  // namespace engine

namespace desktop {

class WorldRenderer {
 public:
  /// Fog radius around the world origin while the game has set none.
  static constexpr float kDefaultFogRange = 100.0f;

  /// Builds the shader and meshes (needs a current GL context); false with a reason.
  bool Init(std::string& error);
  /// Clears the viewport and draws the scene of `runtime`; `seconds` animates the sea.
  void Draw(engine::Runtime& runtime, int width, int height, float seconds);
  /// Only clears the viewport, as Draw does first (for a frame the interface covers whole).
  void Clear(engine::Runtime& runtime, int width, int height);

 private:
  struct Fog {
    float range = kDefaultFogRange;
    float edge = 14.0f;
    engine::Color color{0.75f, 0.8f, 0.85f, 1.0f};
  };

  void DrawMesh(const GpuMesh& mesh, const engine::Matrix4x4& model, engine::Color color, bool sea);
  void DrawShape(const engine::ShapeRenderer& shape);
  void DrawEffect(const engine::ParticleEffect& effect);
  const GpuMesh& CapsuleMesh(float diameter);
  Fog FindFog(const std::vector<engine::SeaSurface*>& seas) const;

  ShaderProgram lit_;
  GLint uViewProj_ = -1, uModel_ = -1, uNormal_ = -1, uColor_ = -1, uLight_ = -1, uCamera_ = -1;
  GLint uFogRange_ = -1, uFogEdge_ = -1, uFogColor_ = -1, uSea_ = -1, uTime_ = -1;
  GpuMesh meshes_[6];
  std::map<int, GpuMesh> capsules_;  // by diameter in hundredths
  std::vector<engine::ShapeRenderer*> shapes_;
  std::vector<engine::ShapeRenderer*> translucent_;
  std::vector<engine::SeaSurface*> seas_;
  std::vector<engine::ParticleEffect*> effects_;
  const engine::Camera* camera_ = nullptr;
};

}  // namespace desktop
